/*
 * Flips the sound setting, shows the new state, then saves and reports it. Turning sound off also
 * reaches over to the music setting, the music button and the menu track.
 */
#include "gates/parental/oPcSoundBtn.hpp"

#include "frame/settings/get_setting.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/settings/saveSettings.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "gates/parental/oPcMusicBtn.hpp"

void oPcSoundBtn::onCreate() {
  oButtonParrent::onCreate();
  image_xscale = image_yscale = 0.8f;
  showState();
}

void oPcSoundBtn::showState() {
  sprite_index = g().sound ? loadSprite(game(), "sprites/parental/soundOn.png", "spPkSoundOn")
                           : loadSprite(game(), "sprites/parental/soundOff.png", "spPkSoundOff");
}

void oPcSoundBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& gm = game();
  g().sound = !g().sound;
  showState();
  if (!g().sound) {
    // No sound means no music either; switching sound back on leaves the music off.
    g().music = false;
    // The music button picks its picture only when showState runs, so without this it would still
    // show music as on.
    gm.forEach<oPcMusicBtn>([](oPcMusicBtn& b) { b.showState(); });
    stopMenuMusic(gm);
  }
  // Saving waits until the music flag has its final value.
  reportUnsaved(gm, set_setting(gm), kSettingFile);
  send_event(gm, "settings", "sound", g().sound ? "on" : "off", g().run_count);
}
