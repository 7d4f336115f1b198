/*
 * Lays the shop over a running room by switching instances off, and wakes them when it closes.
 * Opening saves the ids of the frozen persistent instances in shopFrozen, which clearShopPause()
 * needs if the room changes before closeShopOverlay() runs.
 */
#include "shop/screen/shop_overlay.hpp"

#include <vector>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/core/game.hpp"
#include "shop/screen/obj_shopController.hpp"

void openShopOverlay(Game& game) {
  Globals& g = game.globals;
  g.isGamePaused = true;
  std::vector<engine::InstanceId> services;
  std::vector<engine::InstanceId> frozen;
  game.forEach<engine::Instance>([&](engine::Instance& i) {
    if (!i.persistent) return;
    (dynamic_cast<oDrpGirl*>(&i) ? frozen : services).push_back(i.id());
  });
  game.deactivateAll(false);
  for (engine::InstanceId id : services) game.activate(id);
  g.shopFrozen = std::move(frozen);
  // Made after the freeze, or deactivateAll() would switch off the controller too.
  game.create<obj_shopController>(0, 0, 0);
}

void closeShopOverlay(Game& game) {
  Globals& g = game.globals;
  // The room wakes first, so the things bar is active again when it is rebuilt below.
  game.activateAll();
  g.shopFrozen.clear();
  game.forEach<oDrpMainThingBar>([](oDrpMainThingBar& bar) { bar.fnShow(); });
  game.forEach<obj_shopController>([](obj_shopController& c) { c.destroy(); });
  g.isGamePaused = false;
  // Their target, the shop's coin counter, is gone: they land now, unseen.
  game.forEach<obj_dprPrizeCoinsFly>([](obj_dprPrizeCoinsFly& coin) { coin.makeSoundOnly(); });
}

void clearShopPause(Game& game) {
  Globals& g = game.globals;
  // Closing clears the flag, so an ordinary room start stops here.
  if (!g.isGamePaused) return;
  g.isGamePaused = false;
  for (engine::InstanceId id : g.shopFrozen) game.activate(id);
  g.shopFrozen.clear();
}
