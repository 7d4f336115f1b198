/*
 * Draws a shop tile that pops into the things bar and opens the shop overlay on its user event. An
 * alarm sets two ramps, show_in and show_out, and the draw event both advances them and turns them
 * into scale and opacity. The bar looked up at creation supplies the borders that cut the drawing
 * and, in the step event, decide whether the tile takes touches. The category icon comes from a
 * separate call to init.
 */
#include "shop/entry/obj_shopGameBtn.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "shop/screen/shop_overlay.hpp"

float shopGameBtnPopIn(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // An ease that overshoots by a tenth before it settles.
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  // u runs from -1 to 0, which makes the factor 0 at the start and 1 at the end. Halfway it is
  // about 1.09, so the scale is about 0.87, already past the resting 0.8.
  const float u = t - 1;
  return kShopGameBtnScale * (1 + c3 * u * u * u + c1 * u * u);
}

std::string shopGameBtnIconName(const std::string& category) {
  static constexpr std::array<std::pair<const char*, const char*>, 7> renamed = {{
      {"brow", "brows"},
      {"earring", "earrings"},
      {"lashes", "eyeliner"},
      {"hair", "hairstyle"},
      {"lip", "lips"},
      {"necklace", "necklaces"},
      {"lashesShad", "shadows"},
  }};
  for (const auto& [from, to] : renamed)
    if (category == from) return to;
  return category;
}

void obj_shopGameBtn::onCreate() {
  Game& game = this->game();
  sprite_index = loadSprite(game, kShopGameBtnBackground, "spmainThingsBarBackgroundBtn");
  image_xscale = image_yscale = kShopGameBtnScale;
  spPlusIcon = loadSprite(game, "sprites/menu/shopBtnIcons/gw_plus.png", "ShopGameBtnPlusIcon");
  spCoinIcon = loadSprite(game, "sprites/menu/shopBtnIcons/coin_for_choice_icon.png", "ShopGameBtnCoinIcon");
  if (const auto* bar = game.first<oDrpMainThingBar>()) oBar = bar->id();
  alarm[0] = 1;
}

void obj_shopGameBtn::init(const std::string& categoryName) {
  CategoryThing = categoryName;
  spCategoryThing = loadSprite(game(), "sprites/menu/shopBtnIcons/" + shopGameBtnIconName(categoryName) + ".png",
                               "ShopBtnIcon" + categoryName);
}

void obj_shopGameBtn::onAlarm(int index) {
  if (index != 0) return;
  // A start 0 to 5 frames late, as the thing tiles have.
  pre_sprite = sprite_index;
  static constexpr std::array<float, 6> delays = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  const float r = game().random().choose(std::span<const float>(delays));
  // The clamp in onDraw brings show_in to exactly 1, so this test holds once the tile has fully
  // appeared. A delay of 0.3 then gives show_out 1.3 and show_in -0.3: at 0.1 a draw, the old
  // picture stays full for about three draws while the new one waits.
  if (show_in == 1) show_out = 1 + r;
  show_in = -r;
}

void obj_shopGameBtn::onStep() {
  const auto* bar = game().get<oDrpMainThingBar>(oBar);
  // Without a bar the tile counts as inside; exactly on a border it counts as outside.
  const bool inside = !bar || (y > bar->topBorder && y < bar->bottomBorder);
  outBar = !inside;
  mt_enable = visible && inside;
}

void obj_shopGameBtn::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  // Nothing shows outside the bar.
  if (const auto* bar = game.get<oDrpMainThingBar>(oBar))
    gfx.setEffect(engine::shd_rectCutOutSmooth{
        {bar->leftBorder, bar->topBorder, bar->rightBorder, bar->bottomBorder}, 1});
  show_in = std::clamp(show_in + 0.1f, -1.0f, 1.0f);
  float scale = image_xscale;
  float alpha = std::clamp(show_in, 0.0f, 1.0f);
  if (show_in > 0) {
    if (show_in < 1) scale = shopGameBtnPopIn(show_in);
    gfx.drawSprite(sprite_index, image_index, x, y, scale, scale, 0, engine::c_white, alpha);
  }
  if (show_out > 0) {
    scale = shopGameBtnPopIn(std::min(show_out, 1.0f));
    alpha = std::min(show_out, 1.0f);
    if (game.sprites().exists(pre_sprite))
      gfx.drawSprite(pre_sprite, 0, x, y, scale, scale, 0, engine::c_white, alpha);
    show_out = std::clamp(show_out - 0.1f, -1.0f, 2.0f);
  }
  // The icons take the scale and opacity set last: the outgoing picture's while show_out was above
  // 0, otherwise the incoming one's.
  gfx.drawSprite(spCategoryThing, 0, x, y, scale, scale, 0, engine::c_white, alpha);
  gfx.drawSprite(spCoinIcon, 0, x + 25, y + 25, scale, scale, 0, engine::c_white, alpha);
  gfx.drawSprite(spPlusIcon, 0, x, y, scale, scale, 0, engine::c_white, alpha);
  gfx.resetEffect();
}

void obj_shopGameBtn::onUserEvent(int n) {
  if (n != kShopEvent) return;
  snd(game(), "fx_click");
  openShopOverlay(game());
}
