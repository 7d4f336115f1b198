/*
 * Decides once, a frame after creation, whether the language screen is needed at all. Either the
 * system language is stored and the menu opened with no rows created, or the rows and the back
 * button are built. After that it only refreshes the network state the rows copy, and at room end
 * it clears the first-visit flag that the analytics read.
 */
#include "localisation/chooser/oLangController.hpp"

#include <algorithm>

#include "frame/settings/get_setting.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/settings/saveSettings.hpp"
#include "localisation/chooser/get_lang.hpp"
#include "localisation/chooser/lang_analytics.hpp"
#include "localisation/chooser/oLangChooseBtn.hpp"
#include "localisation/chooser/obj_btn_loc_back.hpp"

void oLangController::onCreate() {
  lang_list = {"en", "ru", "de", "es", "fr", "pt", "tr"};
  online = false;
  alarm[0] = 1;
  sendLangEnter(game());
}

bool oLangController::offers(const std::string& code) const {
  return std::find(lang_list.begin(), lang_list.end(), code) != lang_list.end();
}

// Starting from the current code and skipping codes already present keeps rows unique: "de" gives
// de, en, ru, es, fr, pt, tr. A current code outside the list still gets the first row, making
// eight.
std::vector<std::string> oLangController::rowOrder(const std::string& current) const {
  std::vector<std::string> order{current};
  for (const std::string& code : lang_list)
    if (std::find(order.begin(), order.end(), code) == order.end()) order.push_back(code);
  return order;
}

void oLangController::onAlarm(int index) {
  if (index != 0) return;
  Game& game = this->game();
  Globals& g = this->g();
  const std::string system = get_lang(game.profile().language);

  // Until the menu is first left, a language the game offers is taken without a word.
  if (g.firstMenuEnter && offers(system)) {
    // The system code passed the offers test, so an empty code from an unusable system language
    // never gets here.
    g.current_mod = system;
    reportUnsaved(game, set_setting(game), kSettingFile);
    room_goto_ext(game, "rm_menu", kEffectNone, false);
    return;
  }

  // Never chosen: shown as the system language when offered, else English (not saved here).
  if (g.current_mod == "XX") g.current_mod = offers(system) ? system : "en";

  const engine::RoomDef& room = game.roomDef(game.room());
  const float cx = room.width / 2.0f, cy = room.height / 2.0f;
  const std::vector<std::string> order = rowOrder(g.current_mod);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // With seven rows the centres run from 310 above the room's centre to 380 below it (6 * 115 -
    // 310).
    auto& row = game.create<oLangChooseBtn>(cx, cy - kFirstRowAbove + kRowStep * static_cast<float>(i),
                                            kRowDepth);
    // Must be set in this same frame, since the row's own timer builds the picture's file name
    // from it on the next one.
    row.locale = order[i];
    row.sel = order[i] == g.current_mod;
  }
  game.create<obj_btn_loc_back>(g.view_x + kBackInset, g.view_y + kBackInset, kBackDepth);
}

void oLangController::onStep() { online = game().profile().network; }

// Runs however the screen is left, the automatic choice included, so later visits report under the
// settings names.
void oLangController::onRoomEnd() { g().metrica[std::string(kLangSelectFirstEnter)] = false; }
