/*
 * Dresses the base button in the collection picture at half size, once the base's own set-up has
 * run.
 */
#include "levels/collection/oMenuDrpCollectionBtn.hpp"

#include "frame/sprites/loadSprite.hpp"

void oMenuDrpCollectionBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index =
      loadSprite(game(), "sprites/menu/receivedCollectiblesBtn.png", "spMenuReceivedCollectiblesBtn");
  image_xscale = image_yscale = kScale;
}
