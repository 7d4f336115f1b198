/*
 * Polls the test keys once per step, on the desktop only. The checks are independent, so several
 * keys pressed in the same step all act, in the order written here.
 */
#include "frame/debug/obj_persistent_debuger.hpp"

#include "dressup/screen/oDrpMainController.hpp"
#include "frame/coins/add_fly_money.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"

void obj_persistent_debuger::onStep() {
  Game& game = this->game();
  if (game.profile().os != engine::OsType::Desktop) return;
  // Keys typed into a text field are text, not test keys.
  if (game.keyboardTaken()) return;
  const engine::InputState& in = game.input();
  // The file does not learn of these coins until a purchase writes the balance from memory; a
  // reward only adds to the stored amount. The coins of Q below, in contrast, enter the file at
  // once through add_fly_money.
  if (in.keyPressed(engine::Key::F1)) g().coins = coinSum(g().coins, 100);  // memory only
  if (in.keyPressed(engine::Key::R)) game.room_restart();
  if (in.keyPressed(engine::Key::U)) game.forEach<oDrpMainController>([](oDrpMainController& c) { c.event_user(1); });
  if (in.keyPressed(engine::Key::Q))
    add_fly_money(game, 10, 1, game.device_mouse_x(0), game.device_mouse_y(0), 40, 40, false, depth());
  if (in.keyPressed(engine::Key::F2)) {
    if (!game.exists<obj_dailyBonus>()) game.create<obj_dailyBonus>(game.roomDef(game.room()).width / 2.0f, game.roomDef(game.room()).width / 2.0f, 0);
    g().isBonusGiven = false;
    const engine::RoomDef& room = game.roomDef(game.room());
    game.create<obj_dailyBonusWindow>(room.width / 2.0f, room.height / 2.0f, -75).onWindowActivated();
  }
  if (in.keyPressed(engine::Key::F3)) room_goto_ext(game, "rm_menu", kEffectCrossFade, true);
}
