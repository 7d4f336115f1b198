// Photo mode on the software canvas, kept in the build tree (test_output/dressup/photo_mode.png)
// for a look by eye: the girl in a held pose before the level's background, under the lens, with
// the button bar and its three buttons along the bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "photo_fixture.hpp"
#include "support/screenshots.hpp"

namespace {

using screen_test::shippedLevel;
using photo_test::PhotoScreen;
using photo_test::ScreenOptions;
using photo_test::W;

// Pixels of a box that differ between two frames.
int changed(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  testing_support::clipBox(a, x0, y0, x1, y1);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const auto p = testing_support::pixelAt(a, x, y), q = testing_support::pixelAt(b, x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
    }
  return n;
}

TEST(PhotoScreens, PhotoModeShowsThePosedGirlUnderTheLensWithItsButtons) {
  ScreenOptions o;
  o.canvas = true;
  PhotoScreen p(shippedLevel({W::top, W::lip, W::glasses}), o);
  p.s.tapOn(*p.pose);
  p.settlePose();
  p.s.t.step(20);
  p.s.girl->image_speed = 0;  // she holds still for the comparisons
  p.s.t.step(1);
  const engine::Image shot = testing_support::readFrame(p.s.game());
  ASSERT_TRUE(testing_support::savePng(shot, "dressup", "photo_mode.png"));

  // Each button shows where photo mode puts it: the frame without it differs around its place.
  for (engine::Instance* b :
       {static_cast<engine::Instance*>(p.back), static_cast<engine::Instance*>(p.take),
        static_cast<engine::Instance*>(p.pose)}) {
    SCOPED_TRACE(b->objectName());
    b->visible = false;
    p.s.t.step(1);
    const engine::Image without = testing_support::readFrame(p.s.game());
    b->visible = true;
    const int x = static_cast<int>(b->x), y = static_cast<int>(b->y);
    EXPECT_GT(changed(shot, without, x - 40, y - 40, x + 40, y + 40), 800);
    EXPECT_EQ(changed(shot, without, 0, 0, 575, y - 80), 0) << "nothing of it above the bottom row";
  }
  // The girl stands in the middle: hiding her changes the frame around the room's centre.
  p.s.girl->visible = false;
  p.s.t.step(1);
  const engine::Image noGirl = testing_support::readFrame(p.s.game());
  p.s.girl->visible = true;
  EXPECT_GT(changed(shot, noGirl, 200, 300, 375, 600), 5000);
  EXPECT_EQ(changed(shot, noGirl, 0, 0, 100, 1024), 0) << "she is smaller than the dress-up girl";
}

}  // namespace
