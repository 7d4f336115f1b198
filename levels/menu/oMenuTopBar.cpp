/*
 * Loads the bar's picture at creation and draws it only while that sprite exists.
 */
#include "levels/menu/oMenuTopBar.hpp"

#include "frame/sprites/loadSprite.hpp"

void oMenuTopBar::onCreate() { sprite_index = loadSprite(game(), kMenuBarFile, kMenuBarCache); }

void oMenuTopBar::onDraw() {
  if (game().sprites().exists(sprite_index)) drawSelf();
}
