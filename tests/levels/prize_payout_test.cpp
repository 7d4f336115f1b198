// The prize screen's coin payout as the player sees it: the coins fly from the counter to the
// coin panel as a stream of small coins, each a small part of the photo, and together they leave
// the photo and the girl in sight. Four moments of the payout are kept side by side
// (test_output/fit/PrizePayout.png) for a look by eye.
#include <algorithm>
#include <vector>

#include "engine/gfx/graphics.hpp"
#include "frame/sprites/sprite_globals.hpp"
#include "levels/prize/oDrpPrizePhoto.hpp"
#include "levels/prize/obj_drpPrizeCoins.hpp"
#include "prize_fixture.hpp"
#include "support/screenshots.hpp"

using namespace prize_test;

TEST(PrizePayout, TheCoinsFlyAsAStreamOfSmallCoins) {
  PrizeWorld w({.canvas = true});
  w.completeLevels({});
  w.play({.series = 1,
          .index = 2,
          .worn = {{W::top, Worn::Free}, {W::bottom, Worn::Video}, {W::shoes, Worn::Free}, {W::hair, Worn::AlwaysOpen}},
          .tags = {StyleTag::cute, StyleTag::cool, StyleTag::glam},
          .tagsWorn = {{"cute", 2}, {"cool", 1}, {"glam", 3}},
          .girl = true});
  ASSERT_TRUE(w.t.stepUntil([&] {
    const obj_drpPrizeCoins* c = w.t->first<obj_drpPrizeCoins>();
    return c && c->coins_amount_draw > 0;
  }, 600));
  const oDrpPrizePhoto& photo = *w.t->first<oDrpPrizePhoto>();
  const float photoW = photo.frameRight - photo.frameLeft;
  std::vector<engine::Image> moments;
  int coinsSeen = 0;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("moment " + std::to_string(k));
    std::vector<engine::SpriteDraw> log;
    w.t->graphics().setSpriteDrawLog(&log);
    w.t.step(1);
    w.t->graphics().setSpriteDrawLog(nullptr);
    moments.push_back(testing_support::readFrame(w.t.game()));
    const auto& cache = w.g().spriteCache;
    const auto coin = cache.find("sprflycoin");
    if (coin == cache.end()) continue;
    std::vector<engine::RectF> coins;
    for (const engine::SpriteDraw& d : log) {
      if (d.sprite != coin->second) continue;
      ++coinsSeen;
      EXPECT_LE(d.box.w, photoW / 8) << "a flying coin is a small part of the photo";
      coins.push_back(d.box);
    }
    // The share of the photo that some coin covers, on a grid of points 2 units apart.
    int points = 0, covered = 0;
    for (float y = photo.frameTop; y < photo.frameBottom; y += 2)
      for (float x = photo.frameLeft; x < photo.frameRight; x += 2) {
        ++points;
        covered += std::any_of(coins.begin(), coins.end(), [&](const engine::RectF& b) {
          return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
        });
      }
    EXPECT_LT(covered, points / 10) << "the stream leaves the photo in sight";
    w.t.step(5);
  }
  EXPECT_GT(coinsSeen, 0) << "coins flew";
  EXPECT_TRUE(testing_support::savePng(testing_support::contactSheet(moments, 2), "fit", "PrizePayout.png"));
}
