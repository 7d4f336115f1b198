// The shop's gift drawn on the software canvas: the box waiting for its first tap, after the
// second, open with its bars; the gift tile counting its cooldown down, and showing "soon". The
// frames are kept in test_output/shop for a look by eye.
#include <string>

#include "frame/background/obj_bg.hpp"
#include "gift_fixture.hpp"
#include "levels/collection/oCollectiblesBar.hpp"
#include "support/screenshots.hpp"

using namespace shop_test;
using namespace shop_test::gift;
using testing_support::countNear;
using testing_support::Px;

namespace {

engine::Image frame(ShopWorld& w) { return testing_support::readFrame(w.t.game()); }

ShopOptions canvas() { return {.ad = 1, .canvas = true}; }

// Purple pixels of the countdown text over the gift tile.
int countdownPixels(ShopWorld& w, const engine::Image& f) {
  const obj_shopEntity& tile = *w.tile(ShopTileType::gift);
  const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
  return countNear(f, x - 90, y - 30, x + 90, y + 20, Px{128, 0, 128}, 40);
}

}  // namespace

TEST(GiftScreens, TheBoxWaitingAfterTwoTapsAndOpen) {
  ShopWorld w(canvas());
  w.t->create<obj_bg>(0, 0, 0).onRoomStart();
  addStore(w.t);
  missingOnly(w.t, {{0, 3}, {3, 2}, {10, 1}});
  w.openRoom();
  w.t.step(2);
  const engine::Image before = frame(w);
  buyGift(w);
  w.t.step(20);
  obj_shopPrizeBtn& box = *giftBox(w.t);
  const engine::Image waiting = frame(w);
  keepPng("gift_box_waiting.png", waiting);
  EXPECT_FALSE(w.t.logged("sprite load error"));
  // The veil darkens the whole shop below it, the corners too.
  for (const auto& [x, y] : {std::pair{10, 10}, std::pair{565, 1014}, std::pair{30, 500}})
    EXPECT_LT(testing_support::brightness(waiting, x, y), testing_support::brightness(before, x, y) - 30)
        << x << "," << y;

  w.t.tap(box.x, box.y);
  w.t.tap(box.x, box.y);
  ASSERT_TRUE(w.t.stepUntil([&] { return box.animation() == "idle2"; }, 300));
  w.t.step(5);
  const engine::Image twice = frame(w);
  keepPng("gift_box_after_tap2.png", twice);

  w.t.tap(box.x, box.y);
  ASSERT_TRUE(w.t.stepUntil([&] { return w.t->count<oCollectiblesBar>() == 3; }, 600));
  w.t.step(40);  // every bar faded in and counted up
  const engine::Image open = frame(w);
  keepPng("gift_box_open_bars.png", open);
  // The three bars below the box are drawn: each has its text.
  w.t->forEach<oCollectiblesBar>([&](oCollectiblesBar& bar) {
    EXPECT_FALSE(bar.text.empty());
    EXPECT_FLOAT_EQ(bar.image_alpha, 1);
  });
}

TEST(GiftScreens, TheTileCountingAndSoon) {
  struct Case {
    const char* file;
    std::map<int, int> missing;
    const char* shown;
  };
  const Case cases[] = {{"gift_tile_counting.png", {{0, 3}}, "01:15:30"},
                        {"gift_tile_soon.png", {}, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ShopWorld w(canvas());
    w.t->create<obj_bg>(0, 0, 0).onRoomStart();
    addStore(w.t);
    missingOnly(w.t, c.missing);
    writeTimerFile(w.t, {{"day", 15}, {"hour", 13}, {"min", 15}, {"sec", 30}});
    w.t.clock().set(june(15, 12, 0, 0));
    w.setCoins(150);
    w.openRoom();
    w.t.step(3);
    const engine::Image f = frame(w);
    keepPng(c.file, f);
    EXPECT_FALSE(w.t.logged("sprite load error"));
    const obj_shopEntity& tile = *w.tile(ShopTileType::gift);
    EXPECT_TRUE(tile.isEntityBlocked);
    EXPECT_FALSE(w.button(&tile)->visible);
    const bool counting = c.shown[0] != '\0';
    EXPECT_EQ(tile.need_soon, !counting);
    if (counting) {
      EXPECT_EQ(giftTimer(w.t)->shownText(), c.shown);
    }
    EXPECT_EQ(countdownPixels(w, f) > 30, counting);
  }
}
