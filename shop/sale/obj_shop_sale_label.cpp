/*
 * Picks its picture by current_mod when created, scaled to 0.7 both ways.
 */
#include "shop/sale/obj_shop_sale_label.hpp"

#include "frame/sprites/loadSprite.hpp"

void obj_shop_sale_label::onCreate() {
  sprite_index = loadSprite(game(), "sprites/menu/shopNew/Sale_" + g().current_mod + ".png", "UpdateBg");
  image_xscale = image_yscale = 0.7f;
}
