/*
 * Loads the veil's picture and asks for the back key when it is created.
 */
#include "shop/gift/obj_shopPrizeBg.hpp"

#include "frame/assets/asset_manifest.hpp"
#include "frame/sprites/loadSprite.hpp"

void obj_shopPrizeBg::onCreate() {
  sprite_index = loadSprite(game(), assets::resourceSpritePath({kShopPrizeBgName, 1}), kShopPrizeBgName);
  track_back_key = true;
}
