/*
 * Reports before asking for the room change, which cross-fades and passes through the purge room.
 * It does not close the dialog itself.
 */
#include "frame/dialogs/oDlgPauseMenuBtn.hpp"

#include "frame/dialogs/oDlgPauseController.hpp"
#include "frame/rooms/room_goto_ext.hpp"

void oDlgPauseMenuBtn::onCreate() {
  oButtonParrent::onCreate();
  setPicture("sprites/dlg/pause/menu.png", "spDlgPauseMenuBtn", 0.8f);
}

void oDlgPauseMenuBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  reportPause(game(), "menu");
  room_goto_ext(game(), "rm_menu", kEffectCrossFade, true);
}
