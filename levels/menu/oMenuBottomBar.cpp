/*
 * Loads the shared menu bar picture and turns it over with a y scale of -1.
 */
#include "levels/menu/oMenuBottomBar.hpp"

#include "frame/sprites/loadSprite.hpp"
#include "levels/menu/oMenuTopBar.hpp"

void oMenuBottomBar::onCreate() {
  sprite_index = loadSprite(game(), kMenuBarFile, kMenuBarCache);
  image_yscale = -1;
}

void oMenuBottomBar::onDraw() {
  if (game().sprites().exists(sprite_index)) drawSelf();
}
