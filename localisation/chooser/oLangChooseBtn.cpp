/*
 * Builds, draws and handles one language row. The controller creates the row and then fills in its
 * code and selected mark; the row loads its name picture a frame later and copies the network
 * state from the controller in each step. Choosing either opens the no-internet notice or stores
 * the language, saves the settings and leaves for the menu.
 */
#include "localisation/chooser/oLangChooseBtn.hpp"

#include "frame/settings/get_setting.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/settings/saveSettings.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "localisation/chooser/lang_analytics.hpp"
#include "localisation/chooser/oLangController.hpp"

namespace {
constexpr const char* kPictures = "sprites/parental/language/";
}

void oLangChooseBtn::onCreate() {
  image_xscale = image_yscale = kScale;
  defaultScale = kScale;
  downScale = 0.9f * kScale;
  Game& game = this->game();
  const std::string dir = kPictures;
  sprite_index = loadSprite(game, dir + "background.png", "spLangBackground");
  spNoInet = loadSprite(game, dir + "noInet.png", "spLangNoInet");
  spSelected = loadSprite(game, dir + "selected.png", "spLangSelected");
  // The code is still empty while this runs, because the controller sets it only after creation
  // returns; the name picture therefore waits one frame.
  alarm[0] = 1;
}

void oLangChooseBtn::onAlarm(int index) {
  if (index != 0) return;
  spText = loadSprite(game(), std::string(kPictures) + locale + ".png", "spLang" + locale);
}

void oLangChooseBtn::onStep() {
  if (const oLangController* c = game().first<oLangController>()) online = c->online;
  oButtonParrent::onStep();
}

void oLangChooseBtn::onDraw() {
  engine::Graphics& gfx = game().graphics();
  // The current language stays in colour without a network, matching the action below, which lets
  // it be chosen offline.
  const bool grey = !online && !sel;
  if (grey) gfx.setEffect(engine::shd_desaturateL{});
  gfx.drawSprite(sprite_index, 0, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
  if (spText.valid())
    gfx.drawSprite(spText, 0, x - kLabelLeft, y, image_xscale, image_yscale, 0, image_blend,
                   image_alpha);
  if (sel)
    gfx.drawSprite(spSelected, 0, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
  if (grey) {
    // The badge is drawn while the grey effect is still on. Its offset follows the row's scale:
    // 157 * 0.7 puts it about 110 right of the centre.
    gfx.drawSprite(spNoInet, 0, x + kBadgeRight * image_xscale, y, kBadgeScale * image_xscale,
                   kBadgeScale * image_yscale, 0, image_blend, image_alpha);
    // Without the reset, whatever is drawn next would turn grey too.
    gfx.resetEffect();
  }
}

void oLangChooseBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& game = this->game();
  // Another language needs the network now, whatever the rows showed last frame.
  if (!sel && !game.profile().network) {
    const engine::RoomDef& room = game.roomDef(game.room());
    game.create<oDlgNoInetController>(room.width / 2.0f, room.height / 2.0f, 0);
    return;
  }
  // The new code goes into the globals before the settings are saved and the room is left.
  g().current_mod = locale;
  reportUnsaved(game, set_setting(game), kSettingFile);
  room_goto_ext(game, "rm_menu", kEffectCrossFade, true);
  // The event's name depends on a flag the controller clears at room end, so this must run before
  // the room really ends.
  sendLangChoose(game, locale);
}
