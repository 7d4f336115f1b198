/*
 * Runs the life of a dialog: creation arms timer 0, the timer puts the locker behind it, and every
 * way of closing ends in onDestroy, which clears up.
 */
#include "frame/dialogs/oDlgParrent.hpp"

#include "frame/dialogs/obj_screen_locker.hpp"
#include "frame/sprites/loadSprite.hpp"

void oDlgParrent::onCreate() {
  setDepth(kDepth);
  track_back_key = true;
  alarm[0] = 1;
}

void oDlgParrent::onAlarm(int index) {
  if (index != 0) return;
  auto& locker = game().create<obj_screen_locker>(x, y, depth() + 1);
  locker.obj = id();
  locker.ev = 0;
  // The locker's onCreate moves it in front of everything, so its depth is set again here;
  // otherwise it would cover the dialog and take its touches.
  locker.setDepth(depth() + 1);
  oScreenLocker = locker.id();
}

void oDlgParrent::onUserEvent(int n) {
  if (n == 0) destroy();
}

void oDlgParrent::onDestroy() {
  // Finds nothing when the dialog closes before the timer has fired.
  if (engine::Instance* i = game().find(oScreenLocker)) i->destroy();
  if (engine::Instance* i = game().find(oCloseBtn)) i->destroy();
}

void oDlgParrent::setFrame(std::string_view cacheName) {
  frameSprite = loadSprite(game(), "sprites/dlg/frame.png", cacheName);
  mask_index = frameSprite;
}

void oDlgParrent::drawFrame() {
  if (frameSprite.valid())
    game().graphics().drawSprite(frameSprite, 0, x, y, kFrameScale, kFrameScale);
}

void oDlgParrent::onDraw() { drawFrame(); }
