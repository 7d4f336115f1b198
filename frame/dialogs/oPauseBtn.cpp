/*
 * Opens the pause dialog at the centre of the room.
 */
#include "frame/dialogs/oPauseBtn.hpp"

#include "frame/dialogs/oDlgPauseController.hpp"
#include "frame/sprites/loadSprite.hpp"

void oPauseBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/pauseBtn.png", "spPauseBtn");
  setDepth(-80);
  track_back_key = true;
}

void oPauseBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  const engine::RoomDef& room = game().roomDef(game().room());
  // The depth 0 given here does not last: the dialog's onCreate sets -1000, well in front of this
  // button's -80.
  game().create<oDlgPauseController>(room.width / 2.0f, room.height / 2.0f, 0);
}
