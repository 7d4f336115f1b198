/*
 * Reports first, then looks the dialog up by its id, so nothing happens if that dialog is already
 * gone.
 */
#include "frame/dialogs/oDlgPauseBackBtn.hpp"

#include "frame/dialogs/oDlgPauseController.hpp"

void oDlgPauseBackBtn::onCreate() {
  oButtonParrent::onCreate();
  setPicture("sprites/dlg/pause/back.png", "spDlgPauseBackBtn", 0.8f);
}

void oDlgPauseBackBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  reportPause(game(), "return");
  if (engine::Instance* d = game().find(dialog)) d->destroy();
}
