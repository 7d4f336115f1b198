/*
 * Reports "restart" before the room restarts, while the level data the report reads is still
 * there.
 */
#include "frame/dialogs/oDlgPauseReplayBtn.hpp"

#include "frame/dialogs/oDlgPauseController.hpp"

void oDlgPauseReplayBtn::onCreate() {
  oButtonParrent::onCreate();
  setPicture("sprites/dlg/pause/replay.png", "spDlgPauseReplayBtn", 0.8f);
}

void oDlgPauseReplayBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  reportPause(game(), "restart");
  game().room_restart();
}
