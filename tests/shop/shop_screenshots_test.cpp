// The shop and its ways in drawn with the package's pictures on the software canvas. The frames
// are kept in the build tree's test output folder (test_output/shop) for a look by eye.
#include <algorithm>
#include <string>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "frame/assets/asset_manifest.hpp"
#include "frame/background/obj_bg.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "shop/entry/obj_btnShop.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "shop/entry/obj_btnShopNewIcon.hpp"
#include "shop_overlay_fixture.hpp"
#include "support/screenshots.hpp"

using namespace shop_test;

namespace {

engine::Image frame(ShopWorld& w) { return testing_support::readFrame(w.t.game()); }

using testing_support::brightness;
int saturation(const engine::Image& img, int x, int y) {
  const std::uint8_t* p = img.at(x, y);
  return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
}
// The most saturated pixel inside a rectangle.
int maxSaturation(const engine::Image& img, int x0, int y0, int x1, int y1) {
  int m = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) m = std::max(m, saturation(img, x, y));
  return m;
}
int changedPixels(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x)
      n += std::abs(brightness(a, x, y) - brightness(b, x, y)) > 30;
  return n;
}

ShopOptions canvas(int ad, engine::OsType os = engine::OsType::Desktop) {
  return {.os = os, .ad = ad, .canvas = true};
}

}  // namespace

TEST(ShopScreens, TheShopWithAdsOnAndOff) {
  for (int ad : {1, 0}) {
    SCOPED_TRACE(ad ? "ads on" : "ads off, the free coins taken today");
    ShopWorld w(canvas(ad));
    w.g().setting["can_take_free_money"] = false;
    w.openRoom();
    w.setCoins(40);
    w.t.step(3);
    const engine::Image f = frame(w);
    keepPng(ad ? "shop_ads_on.png" : "shop_ads_off.png", f);
    EXPECT_FALSE(w.t.logged("sprite load error"));
    const obj_shopEntity& coins = *w.tile(ShopTileType::coins);
    const obj_shopPurchaseBtn& coinsButton = *w.button(&coins);
    const int bx = static_cast<int>(coinsButton.x), by = static_cast<int>(coinsButton.y);
    // The coins button: in colour while it takes taps, grey on a blocked tile.
    EXPECT_EQ(maxSaturation(f, bx - 60, by - 20, bx + 60, by + 20) > 80, ad == 1);
    // The gift tile has nothing to give: its button hides, and the tile is dimmed.
    const obj_shopEntity& gift = *w.tile(ShopTileType::gift);
    EXPECT_FALSE(w.button(&gift)->visible);
    // The sale panel's first selection: the 50- and 100-coin buttons are grey with 40 coins, the
    // 20- and 30-coin ones in colour.
    std::vector<const obj_shopPurchaseBtn*> sale;
    w.t->forEach<obj_shopEntity>([&](obj_shopEntity& t) {
      if (t.currentBtnType == static_cast<int>(ShopTileType::sale) && !t.isEntityBlocked) sale.push_back(w.button(&t));
    });
    ASSERT_EQ(sale.size(), 4u);
    for (const obj_shopPurchaseBtn* b : sale) {
      const int x = static_cast<int>(b->x), y = static_cast<int>(b->y);
      EXPECT_EQ(maxSaturation(f, x - 60, y - 20, x + 60, y + 20) > 80, b->cost <= 40) << b->cost;
    }
  }
}

TEST(ShopScreens, TheOverlayOverTheDressUpScreen) {
  OverlayWorld w(canvas(1));
  w.t->create<obj_bg>(0, 0, 0).onRoomStart();
  w.setCoins(120);
  w.t.step(2);
  const engine::Image before = frame(w);
  w.openOverlay();
  w.t.step(3);
  const engine::Image f = frame(w);
  keepPng("shop_overlay.png", f);
  EXPECT_FALSE(w.t.logged("sprite load error"));
  // The shop covers the whole screen: the bar's tile and the girl are not drawn.
  EXPECT_GT(changedPixels(f, before, 0, 0, 575, 1024), 575 * 1024 / 2);
  // The shop's top row lies in front of everything of the shop.
  const auto* counter = w.t->first<obj_CoinInfoPanel>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->depth(), -77);
}

TEST(ShopScreens, TheMenuButtonWithItsBadge) {
  ShopWorld w(canvas(1));
  w.t->create<obj_bg>(0, 0, 0).onRoomStart();
  w.t.step(2);
  const engine::Image empty = frame(w);
  auto& button = w.t->create<obj_btnShop>(kRoomCx, 1024 - 45, -60);
  w.t.step(25);  // the first icon change is over
  const engine::Image plain = frame(w);
  button.isHavingNewThings = true;
  w.t.step(2);
  const engine::Image f = frame(w);
  keepPng("menu_shop_button.png", f);
  EXPECT_FALSE(w.t.logged("sprite load error"));
  // The button with its icon and coin, all of it above the bottom edge.
  EXPECT_GT(changedPixels(plain, empty, 243, 935, 332, 1024), 4000);
  const engine::SpriteInfo* picture = w.t->sprites().info(button.sprite_index);
  ASSERT_NE(picture, nullptr);
  EXPECT_LE(button.y + picture->height * button.image_yscale / 2, 1024) << "not cut by the bottom edge";
  EXPECT_EQ(changedPixels(plain, empty, 0, 0, 575, 900), 0);
  const auto* badge = w.t->first<obj_btnShopNewIcon>();
  ASSERT_NE(badge, nullptr);
  const int x = static_cast<int>(badge->x), y = static_cast<int>(badge->y);
  EXPECT_GT(changedPixels(f, plain, x - 20, y - 20, x + 20, y + 20), 600) << "the badge is drawn";
}

TEST(ShopScreens, TheThingsBarsShopTile) {
  OverlayWorld w(canvas(1));
  w.t->create<obj_bg>(0, 0, 0).onRoomStart();
  // A second tile scrolled half out of the bar's top: only its part inside the rows is drawn.
  auto& cut = w.t->create<obj_shopGameBtn>(240, kBarTop, -31);
  cut.init("lashes");
  w.t.step(20);
  const engine::Image f = frame(w);
  keepPng("things_bar_shop_tile.png", f);
  EXPECT_FALSE(w.t.logged("sprite load error"));
  EXPECT_FALSE(cut.mt_enable);
  // Without the tiles, for comparison.
  w.tile->visible = false;
  cut.visible = false;
  w.t.step(1);
  const engine::Image empty = frame(w);
  const int tx = static_cast<int>(w.tile->x), ty = static_cast<int>(w.tile->y);
  EXPECT_GT(changedPixels(f, empty, tx - 50, ty - 50, tx + 50, ty + 50), 4000) << "the whole tile";
  EXPECT_GT(changedPixels(f, empty, 190, static_cast<int>(kBarTop) + 1, 290, static_cast<int>(kBarTop) + 50), 1500)
      << "the cut tile's lower half";
  EXPECT_EQ(changedPixels(f, empty, 190, static_cast<int>(kBarTop) - 50, 290, static_cast<int>(kBarTop) - 1), 0)
      << "nothing above the bar";
}
