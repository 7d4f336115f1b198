/*
 * Flips the music setting and brings the button's picture, the saved settings and the menu track
 * into line with it. Starting and stopping the track are free functions, so the sound switch can
 * silence it too.
 */
#include "gates/parental/oPcMusicBtn.hpp"

#include "frame/settings/get_setting.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/settings/saveSettings.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"

void startMenuMusic(Game& game) {
  const engine::SoundId music = soundAsset(game, menu_snd);
  // Returning while the track already plays keeps a second copy from starting over it.
  if (!music.valid() || game.audio().isSoundPlaying(music)) return;
  game.audio().play(music, 1, true);
}

void stopMenuMusic(Game& game) {
  const engine::SoundId music = soundAsset(game, menu_snd);
  if (music.valid()) game.audio().stopSound(music);
}

void oPcMusicBtn::onCreate() {
  oButtonParrent::onCreate();
  image_xscale = image_yscale = 0.8f;
  showState();
}

void oPcMusicBtn::showState() {
  sprite_index = g().music ? loadSprite(game(), "sprites/parental/musicOn.png", "spPkMusicOn")
                           : loadSprite(game(), "sprites/parental/musicOff.png", "spPkMusicOff");
}

void oPcMusicBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& gm = game();
  // Flipped first, because the picture, the playback choice and the event all read the new value.
  g().music = !g().music;
  showState();
  reportUnsaved(gm, set_setting(gm), kSettingFile);
  if (g().music)
    startMenuMusic(gm);
  else
    stopMenuMusic(gm);
  send_event(gm, "settings", "music", g().music ? "on" : "off", g().run_count);
}
