// The collection window, an open gift box and an album page drawn with the package's pictures on
// the software canvas. The frames are kept in the build tree (test_output/levels) for a look by
// eye; the checks are about what must show where.
#include <gtest/gtest.h>

#include "levels/album/oAlbumPhoto.hpp"
#include "levels/collection/oCollectiblesBar.hpp"
#include "levels/collection/oMenuCollectionBar.hpp"
#include "levels/gift/oDrpPrizePrizeBtn.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels_fixture.hpp"
#include "support/screenshots.hpp"

namespace {

using namespace levels_test;
using W = WearCategory;

HarnessOptions onCanvas() { return testing_support::canvasOptions(); }

engine::Image frame(TestGame& t) { return testing_support::readFrame(t.game()); }

using testing_support::brightness;

// Pixels of a rectangle that differ from another frame.
int changed(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x)
      n += std::abs(brightness(a, x, y) - brightness(b, x, y)) > 30;
  return n;
}

TEST(LevelsScreens, CollectionWindowWithSomeAllAndNoneReceived) {
  TestGame t(onCanvas());
  bootToMenu(t);
  receive(t, W::top, 3);
  receive(t, W::bottom, 8);
  t.step(2);
  const engine::Image menu = frame(t);
  auto& window = t->create<oMenuCollectionBar>(kCx, kCy, -90);
  t.step(3);
  const engine::Image open = frame(t);
  keepPng("collection_window.png", open);
  EXPECT_FALSE(t.logged("sprite load error"));
  // Outside the window only the dimmer: the list's rows are cut off at the window's bottom.
  EXPECT_EQ(changed(open, menu, 0, 0, 575, 60), 575 * 60) << "dimmed";
  const int below = static_cast<int>(window.y + window.h / 2) + 2;
  // Below the window the screen is the menu under the dimmer: the menu's brightness scaled by
  // the dimmer's, read off the top-left corner.
  const float dim = static_cast<float>(brightness(open, 5, 5)) / std::max(1, brightness(menu, 5, 5));
  int rowsOutside = 0;
  for (int y = below; y < 1020; ++y)
    for (int x = 60; x < 500; ++x)
      rowsOutside += std::abs(brightness(open, x, y) - dim * brightness(menu, x, y)) > 40;
  EXPECT_EQ(rowsOutside, 0);
  // The pink fill: "bottom" (all received) full, "top" (3 of 8) partly, "dress" (none) hidden
  // under its icon.
  std::vector<oCollectiblesBar*> bars;
  t->forEach<oCollectiblesBar>([&](oCollectiblesBar& b) { bars.push_back(&b); });
  auto pink = [&](const oCollectiblesBar& b) {
    int n = 0;
    const int y = static_cast<int>(b.y) + 8;
    for (int x = static_cast<int>(b.x) - 110; x < static_cast<int>(b.x + 430 * 0.8f / 2); ++x) {
      const std::uint8_t* p = open.at(x, y);
      n += p[0] > p[2] + 40;
    }
    return n;
  };
  EXPECT_GT(pink(*bars[1]), 220);
  EXPECT_GT(pink(*bars[0]), 40);
  EXPECT_LT(pink(*bars[0]), 120);
  EXPECT_EQ(pink(*bars[3]), 0);
}

TEST(LevelsScreens, OpenGiftBoxWithItsThingsAndBars) {
  TestGame t(onCanvas());
  bootToMenu(t);
  t->addRoom({"rm_gift_test", 575, 1024, nullptr});
  t->room_goto(t->roomId("rm_gift_test"));
  t.step(1);
  t.g().showTutor = false;
  auto& controller = t->create<oDrpPrizeController>(0, 0, 0);
  const W categories[3] = {W::dress, W::shoes, W::glasses};
  for (int n = 1; n <= 3; ++n) {
    for (const stThing& thing : scDressupGetThings(categories[n - 1]))
      if (thing.collection) {
        controller.prizeThings.slot(n) = prizeThingOf(t.game(), thing);
        break;
      }
    receive(t, categories[n - 1], 1 + n);
  }
  auto& box = t->create<oDrpPrizePrizeBtn>(kCx, kCy + 280, -60);
  box.on_start_movement();
  ASSERT_TRUE(t.stepUntil([&] { return box.mt_enable; }, 60));
  for (int i = 0; i < 3; ++i) t.tap(box.x, box.y);
  ASSERT_TRUE(t.stepUntil([&] { return box.animation() == "final_idle"; }, 600));
  t.step(50);
  const engine::Image img = frame(t);
  keepPng("gift_box_open.png", img);
  EXPECT_FALSE(t.logged("sprite load error"));
  ASSERT_EQ(t->count<oCollectiblesBar>(), 3u);
  // Each bar reads its full count by now.
  std::vector<std::string> texts;
  t->forEach<oCollectiblesBar>([&](oCollectiblesBar& b) { texts.push_back(b.text); });
  EXPECT_EQ(texts, (std::vector<std::string>{"2 / 8", "3 / 5", "4 / 7"}));
  // The dress, tinted in its start colour, shows in the middle square.
  const PrizeThing& dress = controller.prizeThings.thing1;
  const engine::Colour c = static_cast<engine::Colour>(dress.color);
  int tinted = 0;
  for (int y = 300; y < 640; ++y)
    for (int x = 200; x < 375; ++x) {
      const std::uint8_t* p = img.at(x, y);
      tinted += std::abs(p[0] - engine::colourRed(c)) + std::abs(p[1] - engine::colourGreen(c)) +
                    std::abs(p[2] - engine::colourBlue(c)) < 60;
    }
  EXPECT_GT(tinted, 500) << "the dress's colour";
}

TEST(LevelsScreens, AlbumPageWithTheNewestPhoto) {
  TestGame t(onCanvas());
  bootToMenu(t);
  writeAlbum(t, {{0, 0, 21, R"({"cute":1})"}, {0, 2, 38, R"({"vibrant":2,"elegant":1,"cool":3})"}});
  writePortrait(t, 0, 0);
  writePortrait(t, 0, 2);
  t->room_goto(t->roomId("rAlbum"));
  t.step(4);
  const engine::Image img = frame(t);
  keepPng("album_page.png", img);
  EXPECT_FALSE(t.logged("sprite load error"));
  const oAlbumPhoto* newest = t.find<oAlbumPhoto>();
  t->forEach<oAlbumPhoto>([&](oAlbumPhoto& p) { if (p.index == 1) newest = &p; });
  ASSERT_FLOAT_EQ(newest->y, kCy);
  // The white frame around the backdrop, beside it on both sides.
  const int left = static_cast<int>(kCx - newest->width() / 2 - 5), right = static_cast<int>(kCx + newest->width() / 2 + 5);
  for (int y : {300, 512, 700}) {
    EXPECT_GT(brightness(img, left, y), 740) << y;
    EXPECT_GT(brightness(img, right, y), 740) << y;
  }
}

}  // namespace
