/*
 * On its action event the cross destroys the window whose id it was given; a window already gone
 * is skipped.
 */
#include "levels/collection/oMenuCollectionCloseBtn.hpp"

#include "frame/sprites/loadSprite.hpp"

void oMenuCollectionCloseBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/menu/close.png", "spMenuReceivedCollectiblesCloseBtn");
}

void oMenuCollectionCloseBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  if (engine::Instance* w = game().find(window)) w->destroy();
}
