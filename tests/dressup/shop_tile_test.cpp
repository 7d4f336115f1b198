// The things bar's shop tile on the dress-up screen: its plus sign and coin sit on the tile's
// corners and leave the category's icon in sight, read from the sprites of a drawn frame.
#include <string>
#include <vector>

#include "engine/gfx/graphics.hpp"
#include "frame/sprites/sprite_globals.hpp"
#include "screen_fixture.hpp"
#include "shop/entry/obj_shopGameBtn.hpp"

namespace {

using W = WearCategory;

// The nearer right and bottom edges less the farther left and top ones: x spans 0 to 10 and 6 to
// 16 share 4. A gap makes a side negative, and testing both sides keeps two negatives from
// multiplying into a positive area.
float overlap(const engine::RectF& a, const engine::RectF& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Edges count as inside, so a mark that just reaches the point already holds it.
bool holds(const engine::RectF& r, float x, float y) {
  return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

}  // namespace

TEST(ThingsBarShopTile, ThePlusAndTheCoinLeaveTheCategoryIconInSight) {
  screen_test::Screen sc(screen_test::shippedLevel({W::top, W::bottom}));
  ASSERT_TRUE(sc.t.stepUntil([&] {
    const obj_shopGameBtn* tile = sc.t.find<obj_shopGameBtn>();
    return tile && tile->visible && tile->show_in >= 1;
  }, 120));
  sc.t.step(10);
  const obj_shopGameBtn& tile = *sc.t.find<obj_shopGameBtn>();
  std::vector<engine::SpriteDraw> log;
  // The log is a local reached through a pointer, so it is attached for one frame only and
  // detached before it is read.
  sc.t->graphics().setSpriteDrawLog(&log);
  sc.t.step(1);
  sc.t->graphics().setSpriteDrawLog(nullptr);
  const auto& cache = sc.t.g().spriteCache;
  // A sprite that is not drawn leaves its box empty, which would pass the overlap checks
  // unnoticed; the width checks stop the test first.
  engine::RectF icon{}, plus{}, coin{};
  for (const engine::SpriteDraw& d : log) {
    if (d.sprite == tile.spCategoryThing) icon = d.box;
    if (d.sprite == cache.at("ShopGameBtnPlusIcon")) plus = d.box;
    if (d.sprite == cache.at("ShopGameBtnCoinIcon")) coin = d.box;
  }
  ASSERT_GT(icon.w, 0);
  ASSERT_GT(plus.w, 0);
  ASSERT_GT(coin.w, 0);
  const float cx = icon.x + icon.w / 2, cy = icon.y + icon.h / 2;
  for (const auto& [name, mark] : {std::pair{"plus", plus}, std::pair{"coin", coin}}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(holds(mark, cx, cy)) << "the icon's middle stays in sight";
  }
  EXPECT_LT(overlap(plus, icon), 0.15f * icon.w * icon.h) << "the plus covers only the icon's rim";
  // Exact comparison works because overlap returns a plain 0 for boxes apart or merely touching.
  EXPECT_EQ(overlap(plus, coin), 0) << "the plus and the coin keep apart";
}
