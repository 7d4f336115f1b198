/*
 * Sets the button's picture and scale, and adds no action of its own.
 */
#include "levels/album/oMenuAlbumBtn.hpp"

#include "frame/sprites/loadSprite.hpp"

void oMenuAlbumBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/menu/albumBtn.png", "spMenuAlbumBtn");
  image_xscale = image_yscale = kScale;
}
