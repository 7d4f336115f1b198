/*
 * Loads the badge picture and sets its scale when it is created.
 */
#include "shop/entry/obj_btnShopNewIcon.hpp"

#include "frame/sprites/loadSprite.hpp"

void obj_btnShopNewIcon::onCreate() {
  sprite_index = loadSprite(game(), "sprites/menu/shopBtn/new.png", "shopBtnIconNew");
  image_xscale = image_yscale = 0.8f;
}
