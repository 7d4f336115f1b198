/*
 * Loads the button's four pictures on creation and draws them in layers, background first. The
 * coin and the badge are placed from the background's size.
 */
#include "shop/entry/obj_btnShop.hpp"

#include "frame/sprites/loadSprite.hpp"

void obj_btnShop::onCreate() {
  oButtonParrent::onCreate();
  Game& gm = game();
  sprite_index = loadSprite(gm, "sprites/menu/shopBtn/shopBtnBackground.png", "shopBtnBackground");
  spBtnDynamicIcon = loadSprite(gm, "sprites/menu/shopBtnIcons/bottom.png", "spBtnDynamicIconbottom");
  spBtnIconCoin = loadSprite(gm, "sprites/menu/shopBtn/small_coin.png", "shopBtnIconCoin");
  spNewIcon = loadSprite(gm, "sprites/menu/shopBtn/new.png", "shopBtnIconNew");
  image_xscale = image_yscale = kScale;
}

void obj_btnShop::onDraw() {
  engine::Graphics& gfx = game().graphics();
  const engine::SpriteInfo* info = game().sprites().info(sprite_index);
  // Without the background there is no size to place the coin and badge by, so nothing is drawn.
  if (!info) return;
  drawSelf();
  gfx.drawSprite(spBtnDynamicIcon, 0, x, y, 0.6f, 0.6f);
  const float w = info->width * image_xscale, h = info->height * image_yscale;
  // The coin's offset follows the scaled size, while the badge's uses the unscaled width.
  gfx.drawSprite(spBtnIconCoin, 0, x + 0.15f * w, y + 0.15f * h, 0.7f, 0.7f);
  if (isHavingNewThings) gfx.drawSprite(spNewIcon, 0, x + info->width / 3.0f + 15, y, 0.8f, 0.8f);
}
