/*
 * Loads the backdrop picture and sets its fixed scale, 0.8 by 0.7.
 */
#include "shop/screen/shop_video_backdrop.hpp"

#include "frame/sprites/loadSprite.hpp"

void ShopVideoBackdrop::onCreate() {
  sprite_index = loadSprite(game(), kShopVideoBackdropFile, "shopVideoBackdrop");
  image_xscale = 0.8f;
  image_yscale = 0.7f;
}
