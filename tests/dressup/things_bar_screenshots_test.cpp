// Pictures of the things bar on the software canvas, one per task group, with the colour bar up
// where the chosen thing has a palette, and a christmas thing's badge, kept in the build tree
// (test_output/dressup) for a look by eye; the checks find the tiles, the swatches and the badge
// where the bars put them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dressup/level/level_file.hpp"
#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/palettes/oDrpMainColorBtn.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "shop/entry/obj_shopGameBtn.hpp"
#include "screen_fixture.hpp"
#include "support/screenshots.hpp"

namespace {

using screen_test::shippedLevel;
using screen_test::tiles;
using screen_test::Screen;
using screen_test::ScreenOptions;
using screen_test::W;
using testing_support::Px;

// The pixels that differ between two frames in a box [x0, x1) x [y0, y1).
int changedPixels(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  testing_support::clipBox(a, x0, y0, x1, y1);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Px p = testing_support::pixelAt(a, x, y), q = testing_support::pixelAt(b, x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}

Px pxOf(engine::Colour c) {
  return {engine::colourRed(c), engine::colourGreen(c), engine::colourBlue(c)};
}

TEST(ThingsBarScreens, ClothesMakeUpAndAccessoriesWithTheColourBar) {
  ScreenOptions o;
  o.canvas = true;
  Screen s(shippedLevel({W::top, W::lip, W::earring}), o);
  s.t.step(140);  // the level's picture has faded in
  struct Shot {
    const char* file;
    W category;
    int tile;      // the tile tapped
    int swatch;    // the swatch tapped after it; -1 none
    int swatches;  // shown
  };
  const Shot shots[] = {{"things_bar_clothes.png", W::top, 1, 5, 8},
                        {"things_bar_makeup.png", W::lip, 2, 9, 16},
                        {"things_bar_accessories.png", W::earring, 3, -1, 0}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    while (s.walk->currentCategory != shot.category) {
      s.tapNext();
      girl_test::endAnimation(s.t, *s.girl);
    }
    ASSERT_TRUE(s.t.stepUntil([&] { return s.walk->alarm[1] <= 0 && !s.next->drawStars; }, 120));
    s.t.step(20);
    const std::vector<oDrpMainThingBtn*> list = tiles(s.game());
    ASSERT_GT(static_cast<int>(list.size()), shot.tile);
    oDrpMainThingBtn* tile = list[static_cast<std::size_t>(shot.tile)];
    s.t.tap(tile->x, tile->y);
    s.t.step(20);
    std::vector<oDrpMainColorBtn*> swatches;
    for (engine::InstanceId id : s.t.find<oDrpMainColorBar>()->swatches)
      if (auto* w = s.game().get<oDrpMainColorBtn>(id); w && w->visible) swatches.push_back(w);
    ASSERT_EQ(static_cast<int>(swatches.size()), shot.swatches);
    if (shot.swatch >= 0) {
      const oDrpMainColorBtn* w = swatches[static_cast<std::size_t>(shot.swatch)];
      s.t.tap(w->x, w->y);
      s.t.step(20);
    }
    s.girl->skeleton().hold(true);
    s.t.step(1);
    const engine::Image img = testing_support::readFrame(s.game());
    ASSERT_TRUE(testing_support::savePng(img, "dressup", shot.file));

    // Each swatch shows its colour at its centre.
    for (const oDrpMainColorBtn* w : swatches) {
      const int x = static_cast<int>(w->x), y = static_cast<int>(w->y);
      EXPECT_GT(testing_support::countNear(img, x - 6, y - 6, x + 6, y + 6, pxOf(w->color), 30), 60)
          << "swatch " << w->index;
    }
    // The tapped swatch wears its white frame, which reads on the tray.
    if (shot.swatch >= 0) {
      const oDrpMainColorBtn* w = swatches[static_cast<std::size_t>(shot.swatch)];
      ASSERT_TRUE(w->active);
      const int x = static_cast<int>(w->x), y = static_cast<int>(w->y);
      EXPECT_GT(testing_support::countNear(img, x - 40, y - 40, x + 40, y + 40, {255, 255, 255}, 12), 150);
    }
    // The chosen tile's frame: the frame's pink stroke around the tile.
    EXPECT_GT(testing_support::countNear(img, static_cast<int>(tile->x) - 60, static_cast<int>(tile->y) - 60,
                                         static_cast<int>(tile->x) + 60, static_cast<int>(tile->y) + 60,
                                         {0xff, 0x6f, 0xb1}, 30),
              100);
    if (shot.category == W::earring) {
      // Scrolled: the rows are cut at the bar's top edge; nothing above it changes.
      const auto* bar = s.t.find<oDrpMainThingBar>();
      s.t.drag(500, 1000, 500, 900, 20);
      s.t.step(30);
      const engine::Image scrolled = testing_support::readFrame(s.game());
      ASSERT_TRUE(testing_support::savePng(scrolled, "dressup", "things_bar_scrolled.png"));
      EXPECT_LT(tiles(s.game()).front()->y, bar->firstElementY - 50);
      int changed = 0;
      for (int y = 600; y < static_cast<int>(bar->topBorder); ++y)
        for (int x = 0; x < 575; ++x)
          if (testing_support::brightness(img, x, y) != testing_support::brightness(scrolled, x, y)) ++changed;
      EXPECT_EQ(changed, 0);
    }
    s.girl->skeleton().hold(false);
  }
  EXPECT_FALSE(s.t.logged("sprite load error"));
}

// The grid dragged up as far as it goes and back, on a tablet (bar 224 high), the reference
// window (240) and a tall phone (270): the last row stops with its tiles inside the bar, and a
// drag back ends where the grid was laid out, so nothing is left cut at the bar's edges; at rest
// the grid cannot be pulled further down.
TEST(ThingsBarScreens, AScrollBackEndsAtTheRestOnEveryBarHeight) {
  constexpr float kTileHeight = 104;  // the tile's background, 130 high, at 0.8
  struct Case {
    int windowW, windowH;
    float barHeight;
  };
  const Case cases[] = {{1536, 2048, 224}, {575, 1024, 240}, {1080, 2340, 270}};
  for (const Case& c : cases) {
    const std::string name = std::to_string(static_cast<int>(c.barHeight));
    SCOPED_TRACE("bar " + name);
    ScreenOptions o;
    o.canvas = true;
    o.windowW = c.windowW;
    o.windowH = c.windowH;
    Screen s(shippedLevel({W::earring}), o);
    s.t.step(140);  // the level's picture has faded in
    const auto* bar = s.t.find<oDrpMainThingBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FLOAT_EQ(bar->barHeight, c.barHeight);
    ASSERT_GT(bar->rowNumber, 3) << "enough earrings to scroll";
    const std::vector<oDrpMainThingBtn*> list = tiles(s.game());
    const oDrpMainThingBtn& first = *list.front();
    const oDrpMainThingBtn& last = *list.back();
    const auto* shop = s.game().get<obj_shopGameBtn>(bar->shopBtn);
    ASSERT_NE(shop, nullptr);
    const float rest = bar->firstElementY;
    ASSERT_FLOAT_EQ(first.y, rest);
    ASSERT_FLOAT_EQ(shop->y, rest);
    const float x = (bar->leftBorder + bar->rightBorder) / 2;
    const float low = bar->bottomBorder - 20, high = bar->topBorder + 40;

    // At rest a pull down moves nothing.
    s.t.drag(x, high, x, low, 20);
    s.t.step(60);
    EXPECT_FLOAT_EQ(first.y, rest) << "no strip opens above the grid";

    // Up as far as it goes: the last row's tiles end inside the bar.
    for (int k = 0; k < 8; ++k) s.t.drag(x, low, x, high, 20);
    s.t.step(60);
    EXPECT_LT(first.y, rest - 50) << "the grid scrolled";
    EXPECT_LE(last.y + kTileHeight / 2, bar->bottomBorder + 0.01f) << "the last row is not cut";
    EXPECT_GT(last.y + kTileHeight / 2, bar->bottomBorder - 35) << "and it has come up near the edge";

    // And back: the grid is where it was laid out.
    for (int k = 0; k < 12; ++k) s.t.drag(x, high, x, low, 20);
    s.t.step(60);
    EXPECT_GE(first.y, rest);
    EXPECT_LT(first.y, rest + 1);
    EXPECT_FLOAT_EQ(shop->y - rest, first.y - rest) << "the shop tile with it";
    EXPECT_GE(first.y - kTileHeight / 2, bar->topBorder) << "row 0 is not cut";

    s.girl->skeleton().hold(true);
    s.t.step(1);
    const engine::Image img = testing_support::readFrame(s.game());
    ASSERT_TRUE(testing_support::savePng(img, "dressup", "things_bar_back_" + name + ".png"));
    s.girl->skeleton().hold(false);
  }
}

// A thing with the christmas tag carries the badge at its tile's top-left corner, and only that
// tile; handed a thing without the tag, the tile drops it again.
TEST(ThingsBarScreens, AChristmasThingCarriesItsBadge) {
  ScreenOptions o;
  o.canvas = true;
  Screen s(screen_test::levelAsking({W::dress}), o);
  s.t.step(60);
  const std::vector<oDrpMainThingBtn*> list = tiles(s.game());
  ASSERT_GE(list.size(), 2u);
  for (const oDrpMainThingBtn* t : list) ASSERT_FALSE(t->isChristmasTagExist);
  oDrpMainThingBtn& tile = *list[1];
  const stThing plain = tile.thingData;
  const engine::Image before = testing_support::readFrame(s.game());

  stThing christmas = plain;
  christmas.tags.push_back(StyleTag::christmas);
  s.handOver(tile, christmas);
  s.t.step(30);  // the tile's pop is over
  EXPECT_TRUE(tile.isChristmasTagExist);
  for (const oDrpMainThingBtn* t : list) EXPECT_EQ(t->isChristmasTagExist, t == &tile);
  const engine::Image badged = testing_support::readFrame(s.game());
  testing_support::savePng(badged, "dressup", "things_bar_christmas.png");
  // The badge sits on the tile's top-left corner; its other corners and the other tiles are as
  // they were.
  const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
  EXPECT_GT(changedPixels(before, badged, x - 50, y - 50, x - 5, y - 5), 150);
  EXPECT_EQ(changedPixels(before, badged, x + 5, y + 5, x + 50, y + 50), 0);
  const oDrpMainThingBtn& other = *list[0];
  const int ox = static_cast<int>(other.x), oy = static_cast<int>(other.y);
  EXPECT_EQ(changedPixels(before, badged, ox - 50, oy - 50, ox - 5, oy - 5), 0);

  s.handOver(tile, plain);
  s.t.step(30);
  EXPECT_FALSE(tile.isChristmasTagExist);
  const engine::Image after = testing_support::readFrame(s.game());
  EXPECT_EQ(changedPixels(before, after, x - 50, y - 50, x - 5, y - 5), 0);
}

}  // namespace
