/*
 * Sends user event 0 to the open dialogs instead of destroying them directly, so a dialog can
 * override how it closes.
 */
#include "frame/dialogs/oDlgCloseBtn.hpp"

#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/sprites/loadSprite.hpp"

void oDlgCloseBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/closeBtn.png", "sClotheBtn");
}

void oDlgCloseBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  game().forEach<oDlgParrent>([](oDlgParrent& d) { d.event_user(0); });
}
