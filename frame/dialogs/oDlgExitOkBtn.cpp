/*
 * Asks the engine to quit on the action event and ignores other events.
 */
#include "frame/dialogs/oDlgExitOkBtn.hpp"

void oDlgExitOkBtn::onCreate() {
  oButtonParrent::onCreate();
  setPicture("sprites/dlg/noInet/okBtn.png", "spDlgNoInetOkBtn", 1);
}

void oDlgExitOkBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  game().requestQuit();
}
