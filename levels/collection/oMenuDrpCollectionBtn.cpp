/*
 * Loads the collection button's picture and, on the action event, opens the collection window at
 * the room's centre.
 */
#include "levels/collection/oMenuDrpCollectionBtn.hpp"

#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "levels/collection/oMenuCollectionBar.hpp"
#include "levels/menu/menu_support.hpp"

void oMenuDrpCollectionBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/menu/receivedCollectiblesBtn.png", "spMenuReceivedCollectiblesBtn");
}

void oMenuDrpCollectionBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& gm = game();
  // While a dialog exists the tap is dropped whole: nothing is reported and no window is made.
  if (gm.exists<oDlgParrent>()) return;
  sendMenuTap(gm, "collection");
  const engine::RoomDef& room = gm.roomDef(gm.room());
  gm.create<oMenuCollectionBar>(room.width / 2.0f, room.height / 2.0f, kWindowDepth);
}
