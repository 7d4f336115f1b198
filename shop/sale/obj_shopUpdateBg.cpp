/*
 * Picks its picture by current_mod when created and shows it at 0.7 scale.
 */
#include "shop/sale/obj_shopUpdateBg.hpp"

#include "frame/sprites/loadSprite.hpp"

void obj_shopUpdateBg::onCreate() {
  sprite_index = loadSprite(game(), "sprites/menu/shopNew/Refresh_in_" + g().current_mod + ".png", "UpdateTextBg");
  image_xscale = image_yscale = 0.7f;
}
