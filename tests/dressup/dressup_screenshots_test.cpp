// Pictures of the dress-up screen on the software canvas, one per task group, kept in the build
// tree (test_output/dressup) for a look by eye. Each widget is found in the picture by drawing
// the frame once without it: what changes must lie where the screen puts that widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dressup/background/oDrpMainBackground.hpp"
#include "screen_fixture.hpp"
#include "support/screenshots.hpp"

namespace {

using screen_test::shippedLevel;
using screen_test::Screen;
using screen_test::ScreenOptions;
using screen_test::W;

void keepPng(const std::string& file, const engine::Image& img) {
  ASSERT_TRUE(testing_support::savePng(img, "dressup", file));
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

// Where two frames differ.
Box differences(const engine::Image& a, const engine::Image& b) {
  Box box;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const std::uint8_t *p = a.at(x, y), *q = b.at(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 6) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  return box;
}

engine::Image frame(Screen& s) {
  s.t.step(1);
  return testing_support::readFrame(s.game());
}

// Where the instances show in the frame: the frame drawn once without them.
Box whereShown(Screen& s, const engine::Image& full, const std::vector<engine::Instance*>& hide) {
  for (engine::Instance* i : hide) i->visible = false;
  const engine::Image without = frame(s);
  for (engine::Instance* i : hide) i->visible = true;
  return differences(full, without);
}

TEST(DressupScreens, EachGroupShowsTheGirlTheCategoryBarAndTheArrowsInPlace) {
  ScreenOptions o;
  o.canvas = true;
  Screen s(shippedLevel({W::top, W::shoes, W::lip, W::glasses}), o);
  s.t.step(140);  // the level's picture has faded in
  struct Shot {
    const char* file;
    TaskGroup group;
  };
  const Shot shots[] = {{"dressup_clothes.png", TaskGroup::clothes},
                        {"dressup_makeup.png", TaskGroup::makeup},
                        {"dressup_accessories.png", TaskGroup::accessories}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    // A thing chosen in every category of the group before the last; on its last one.
    while (s.walk->currentTaskBarCategory != shot.group) {
      s.choose();
      s.tapNext();
      girl_test::endAnimation(s.t, *s.girl);
    }
    ASSERT_TRUE(s.t.stepUntil([&] { return s.walk->alarm[1] <= 0 && !s.next->drawStars; }, 120));
    s.choose();  // the next arrow shows
    s.t.step(90);  // the level tags the thing touched have risen and settled
    s.girl->skeleton().hold(true);  // a still girl, so that frames differ only by what is hidden
    const engine::Image full = frame(s);
    keepPng(shot.file, full);

    // The category bar: inside its own rectangle only.
    std::vector<engine::Instance*> icons;
    for (auto* i : s.icons()) icons.push_back(i);
    const Box bar = whereShown(s, full, icons);
    ASSERT_FALSE(bar.empty());
    EXPECT_GE(bar.left, 145);
    EXPECT_LE(bar.right, 470);
    EXPECT_GE(bar.top, 0);
    EXPECT_LE(bar.bottom, 140);

    // The arrows: at their sides, 225 above the things bar.
    const float arrowY = s.t.g().view_y + s.t.g().display_h - 240 - 225;
    const Box next = whereShown(s, full, {s.next});
    ASSERT_FALSE(next.empty());
    EXPECT_NEAR((next.left + next.right) / 2.0, 575 - 70, 4);
    EXPECT_NEAR((next.top + next.bottom) / 2.0, arrowY, 4);
    if (s.walk->currentCategoryIndex > 0) {
      const Box prev = whereShown(s, full, {s.prev});
      ASSERT_FALSE(prev.empty());
      EXPECT_NEAR((prev.left + prev.right) / 2.0, 70, 4);
      EXPECT_NEAR((prev.top + prev.bottom) / 2.0, arrowY, 4);
    }

    // The girl: in the middle; dressing clothes she stands whole between the bars.
    const Box girl = whereShown(s, full, {s.girl});
    ASSERT_FALSE(girl.empty());
    EXPECT_NEAR((girl.left + girl.right) / 2.0, 287.5, 40);
    if (shot.group == TaskGroup::clothes) {
      EXPECT_GT(girl.top, 70);
      EXPECT_LT(girl.bottom, 1024 - 240);
      EXPECT_GT(girl.left, 0);
      EXPECT_LT(girl.right, 574);
    }
    // The level background fills the view behind her.
    const Box back = whereShown(s, full, {s.t.find<oDrpMainBackground>()});
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.top, 0);
    EXPECT_EQ(back.right, 574);
    s.girl->skeleton().hold(false);
  }
  EXPECT_FALSE(s.t.logged("sprite load error"));
}

// A strip longer than the bar: the icons and their joining lines fade out over the 20 units
// next to either edge of the bar and show nowhere outside it.
TEST(DressupScreens, TheCategoryStripShowsOnlyInsideTheBar) {
  ScreenOptions o;
  o.canvas = true;
  Screen s(screen_test::levelAsking({W::top, W::bottom, W::full, W::dress, W::shoes, W::hair,
                                     W::brow, W::lashes, W::eyes, W::lip}),
           o);
  s.girl->skeleton().hold(true);
  s.t.step(20);  // the thing tiles have popped in
  // The strip placed so that a line between two icons crosses each soft edge: icon 1 at 105
  // (its line shows from 138 to 152 between the icons), icon 5 at 425 (from 458 to 472); the
  // current icon 0 lies wholly left of the bar.
  const std::vector<oDrpMainTaskNew*> list = s.icons();
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->x = 25 + 80.0f * i;
  const engine::Image full = frame(s);
  keepPng("dressup_category_strip.png", full);
  for (auto* i : list) i->visible = false;
  const engine::Image without = frame(s);
  for (auto* i : list) i->visible = true;
  const Box bar = differences(full, without);
  ASSERT_FALSE(bar.empty());
  EXPECT_GE(bar.left, 145);
  EXPECT_LE(bar.right, 470);
  EXPECT_LE(bar.bottom, 140);
  // The white line's opacity at a point of a gap between icons (above the badges).
  auto opacity = [&](int x) {
    const std::uint8_t *p = full.at(x, 66), *q = without.at(x, 66);
    int best = 0;
    for (int c = 1; c < 3; ++c)
      if (255 - q[c] > 255 - q[best]) best = c;
    return (p[best] - q[best]) / static_cast<float>(255 - q[best]);
  };
  EXPECT_NEAR(opacity(150), 5.5f / 20, 0.1f);
  EXPECT_NEAR(opacity(305), 1, 0.05f);
  EXPECT_NEAR(opacity(462), 7.5f / 20, 0.1f);
}

}  // namespace
