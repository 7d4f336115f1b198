// The sale panel drawn with the package's pictures on the software canvas: four things, one of
// them bought, three things with the fourth cell empty, and the sold-out picture. The frames are
// kept in the build tree's test output folder (test_output/shop) for a look by eye.
#include <algorithm>

#include "sale_fixture.hpp"
#include "support/screenshots.hpp"

using namespace sale_test;

namespace {

using testing_support::brightness;

// Pixels whose brightness differs by more than 30 inside a rectangle.
int changed(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += std::abs(brightness(a, x, y) - brightness(b, x, y)) > 30;
  return n;
}

engine::Image shot(SaleWorld& w, const char* file) {
  w.t.step(3);
  engine::Image f = testing_support::readFrame(w.t.game());
  keepPng(file, f);
  EXPECT_FALSE(w.t.logged("sprite load error"));
  return f;
}

ShopOptions canvas() { return {.ad = 1, .canvas = true}; }

}  // namespace

TEST(SaleScreens, FourThingsBoughtOneThreeThingsSoldOut) {
  engine::Image four, bought, three, soldOut;
  {
    SaleWorld w(canvas());
    w.saveTarget(at(15, 13, 30, 15));
    w.openRoom();
    w.setCoins(40);
    four = shot(w, "sale_four_things.png");
    EXPECT_EQ(w.saleTiles().size(), 4u);
    w.setCoins(100);
    w.tapButton(*w.button(w.saleTiles()[1]));
    w.t.step(10);
    bought = shot(w, "sale_bought_one.png");
    ASSERT_TRUE(w.saleTiles()[1]->isEntityBlocked);
  }
  {
    SaleWorld w(canvas());
    w.saveTarget(at(15, 13, 30, 15));
    std::vector<std::pair<int, int>> others;
    for (auto p : allSaleThings())
      if (p != std::pair{7, 16} && p != std::pair{8, 15} && p != std::pair{0, 54}) others.push_back(p);
    w.bought(others);
    w.openRoom();
    three = shot(w, "sale_three_things.png");
    EXPECT_EQ(w.saleTiles().size(), 3u);
    w.bought(allSaleThings());
    w.salePanel()->init(true);
    soldOut = shot(w, "sale_sold_out.png");
    EXPECT_TRUE(w.salePanel()->isBlocked);
  }
  // The bought tile is dimmed and stamped; the others stay as they were.
  const int lx = 287 - 110, rx = 287 + 110, top = 685, bottom = 905;
  EXPECT_GT(changed(four, bought, rx - 80, top - 80, rx + 80, top + 80), 500);
  EXPECT_LT(changed(four, bought, lx - 80, top - 60, lx + 80, top + 40), 50);
  // Three things: the bottom-right cell is empty, the others hold things.
  EXPECT_GT(changed(four, three, rx - 80, bottom - 80, rx + 80, bottom + 80), 2000);
  // Sold out: no tiles and no refresh button; the big picture in the grid's place.
  EXPECT_GT(changed(three, soldOut, 100, 600, 475, 1000), 10000);
  EXPECT_GT(changed(four, soldOut, 380, 510, 460, 550), 200);
}
