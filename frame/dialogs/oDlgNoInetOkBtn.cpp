/*
 * Destroys the dialogs of both kinds on its action event. The button needs no removal here, since
 * their onDestroy removes every button of its type.
 */
#include "frame/dialogs/oDlgNoInetOkBtn.hpp"

#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgNoRewardController.hpp"

void oDlgNoInetOkBtn::onCreate() {
  oButtonParrent::onCreate();
  setPicture("sprites/dlg/noInet/okBtn.png", "spDlgNoInetOkBtn", 1);
}

void oDlgNoInetOkBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  game().forEach<oDlgNoInetController>([](oDlgNoInetController& d) { d.destroy(); });
  game().forEach<oDlgNoRewardController>([](oDlgNoRewardController& d) { d.destroy(); });
}
