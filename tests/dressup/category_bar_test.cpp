// The category bar: where its icons stand and what each shows (current, done, to come), its
// sideways scroller with the limits at both ends, taps on icons and the recentring after the
// arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/sound/snd.hpp"
#include "screen_fixture.hpp"

namespace {

using screen_test::Screen;
using screen_test::W;

const std::vector<W> kTwelve = {W::top,  W::bottom, W::full,   W::dress, W::shoes, W::hair,
                                W::brow, W::lashes, W::eyes,   W::lip,   W::print, W::glasses};

TEST(CategoryBar, OneIconPerCategoryInWalkingOrderWithItsState) {
  struct Case {
    const char* name;
    std::vector<W> asks;
    int reach;  // categories completed, walking forward onto the frontier each time
  };
  const Case cases[] = {
      {"one category", {W::eyes}, 0},
      {"five categories", {W::bracelet, W::top, W::lip, W::shoes, W::glasses}, 2},
      {"twelve categories", kTwelve, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s(screen_test::levelAsking(c.asks));
    const auto& order = s.data->levelCategories.everyone;
    const std::vector<oDrpMainTaskNew*> icons = s.icons();
    ASSERT_EQ(icons.size(), c.asks.size());
    EXPECT_EQ(s.bar->leftBorder, 145);
    EXPECT_EQ(s.bar->rightBorder, 470);
    EXPECT_EQ(s.bar->topBorder, 0);
    EXPECT_EQ(s.bar->bottomBorder, 140);
    EXPECT_EQ(s.bar->x, 287.5f);
    EXPECT_EQ(s.bar->depth(), -60);
    for (std::size_t i = 0; i < icons.size(); ++i) {
      SCOPED_TRACE(i);
      const oDrpMainTaskNew& icon = *icons[i];
      EXPECT_EQ(icon.index, static_cast<int>(i));
      EXPECT_EQ(icon.currentTask, order[i]);
      EXPECT_EQ(icon.categoryName, scDrpGirlGetCategoryName(order[i]));
      EXPECT_FLOAT_EQ(icon.x, 225 + 80.0f * i);
      EXPECT_FLOAT_EQ(icon.y, 70);
      EXPECT_EQ(icon.depth(), -65 - static_cast<int>(i));
      EXPECT_EQ(icon.showLine, i + 1 < icons.size());
      EXPECT_EQ(icon.isActive, i == 0);
      EXPECT_FLOAT_EQ(icon.image_xscale, i == 0 ? 0.75f : 0.55f);
      EXPECT_FALSE(icon.isComplete);
      EXPECT_FALSE(isPlaceholderSprite(s.game(), icon.spCategory));
      EXPECT_EQ(icon.spCategory, icon.sprite_index);
    }
    // The scroller covers the bar, in front of every icon.
    auto* scroll = s.t.find<oDrpMainTaskScroll>();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->x, 145);
    EXPECT_EQ(scroll->y, 0);
    EXPECT_FLOAT_EQ(scroll->image_xscale, 325);
    EXPECT_FLOAT_EQ(scroll->image_yscale, 140);
    EXPECT_LT(scroll->depth(), icons.back()->depth());

    // Walk: done, current, to come.
    for (int k = 0; k < c.reach; ++k) {
      s.choose();
      s.tapNext();
    }
    s.t.step(2);
    for (std::size_t i = 0; i < icons.size(); ++i) {
      SCOPED_TRACE(i);
      const bool current = static_cast<int>(i) == c.reach;
      EXPECT_EQ(icons[i]->isComplete, static_cast<int>(i) < c.reach);
      EXPECT_EQ(icons[i]->isActive, current);
      EXPECT_FLOAT_EQ(icons[i]->image_xscale, current ? 0.75f : 0.55f);
    }
    // Walking back keeps every reached icon done.
    if (c.reach > 0) {
      s.tapOn(*s.prev);
      s.t.step(2);
      EXPECT_TRUE(icons[c.reach - 1]->isActive);
      for (int i = 0; i < c.reach; ++i) EXPECT_TRUE(icons[i]->isComplete);
    }
  }
}

TEST(CategoryBar, AfterEachArrowTheStripRecentresOnTheCurrentIcon) {
  Screen s(screen_test::levelAsking(kTwelve));
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    s.choose();
    s.tapNext();
    ASSERT_TRUE(s.t.stepUntil([&] { return s.bar->alarm[2] <= 0; }, 60));
    const oDrpMainTaskNew* active = s.icons()[static_cast<std::size_t>(k + 1)];
    EXPECT_LE(std::fabs(active->x - 287.5f), 20);
    // Every icon moved by whole steps of 15 and the strip kept its pitch.
    EXPECT_FLOAT_EQ(std::fmod(std::fabs(active->x - (225 + 80.0f * (k + 1))), 15), 0);
    EXPECT_FLOAT_EQ(s.icons()[1]->x - s.icons()[0]->x, 80);
  }
  // Back: one step brings the previous icon within reach of the centre again.
  s.tapOn(*s.prev);
  ASSERT_TRUE(s.t.stepUntil([&] { return s.bar->alarm[2] <= 0; }, 60));
  EXPECT_LE(std::fabs(s.icons()[5]->x - 287.5f), 20);
}

TEST(CategoryBar, TheStripFollowsTheFingerAtSevenTenthsAndStopsPastEitherEnd) {
  Screen s(screen_test::levelAsking(kTwelve));
  auto first = [&] { return s.icons().front()->x; };
  auto last = [&] { return s.icons().back()->x; };
  // Holds the finger at y 70 and moves it by dx a frame for `frames` frames, then lifts it and
  // lets any fling run out.
  auto drag = [&](float x0, float dx, int frames) {
    s.t.touchDown(x0, 70);
    s.t.step(1);
    for (int f = 1; f <= frames; ++f) {
      s.t.touchMove(x0 + dx * f, 70);
      s.t.step(1);
    }
    s.t.touchUp();
    s.t.step(30);
  };

  // While the finger moves, the icons follow at 0.7 of its movement.
  s.t.touchDown(400, 70);
  s.t.step(1);
  const float start = first();
  for (int f = 1; f <= 5; ++f) {
    s.t.touchMove(400 - 10.0f * f, 70);
    s.t.step(1);
    EXPECT_FLOAT_EQ(first(), start - 7.0f * f) << f;
  }
  s.t.touchUp();
  s.t.step(30);

  struct Step {
    const char* what;
    float x0, dx;
    int frames;
    // The end it must not pass (by more than a frame's movement), or none.
    bool leftEnd, rightEnd;
    bool moves;
  };
  const Step steps[] = {
      {"far to the left: the last icon stops 100 short of the right edge", 460, -20, 60, false,
       true, true},
      {"further left moves nothing", 460, -20, 5, false, true, false},
      {"to the right it moves again", 200, 20, 5, false, false, true},
      {"far to the right: the first icon stops 100 past the left edge", 160, 20, 60, true, false,
       true},
      {"further right moves nothing", 160, 20, 5, true, false, false},
      {"back to the left it moves again", 460, -20, 3, false, false, true},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    const float before = first();
    drag(st.x0, st.dx, st.frames);
    const float step = 0.7f * std::fabs(st.dx);
    if (st.rightEnd) {
      EXPECT_GE(last(), s.bar->rightBorder - 100 - step);
      EXPECT_LT(last(), s.bar->rightBorder - 100);
    }
    if (st.leftEnd) {
      EXPECT_LE(first(), s.bar->leftBorder + 100 + step);
      EXPECT_GT(first(), s.bar->leftBorder + 100);
    }
    if (st.moves) EXPECT_NE(first(), before);
    else EXPECT_FLOAT_EQ(first(), before);
    EXPECT_FLOAT_EQ(last() - first(), 80 * 11);
  }
}

TEST(CategoryBar, AShortTouchOnAReachedIconJumpsThere) {
  Screen s(screen_test::levelAsking({W::top, W::shoes, W::lip, W::glasses, W::necklace}));
  // Things chosen in the first two categories, standing on the second.
  s.choose();
  s.tapNext();
  s.choose();
  s.t.step(60);
  ASSERT_EQ(s.walk->currentCategoryIndex, 1);
  ASSERT_EQ(s.walk->completeCategoriesNumber, 2);
  auto icon = [&](int i) { return s.icons()[static_cast<std::size_t>(i)]; };
  // Presses on an icon and releases dx to the side of the press point, moving at most 10 a
  // frame (so that hardly any fling follows).
  auto touch = [&](int i, float dx) {
    const float x = icon(i)->x, y = icon(i)->y;
    s.t.touchDown(x, y);
    s.t.step(1);
    const int frames = static_cast<int>(std::ceil(std::fabs(dx) / 10));
    for (int f = 1; f <= frames; ++f) {
      s.t.touchMove(x + dx * f / frames, y);
      s.t.step(1);
    }
    s.t.touchUp();
    s.t.step(15);
  };
  struct Case {
    const char* what;
    int icon;
    float dx;
    int index;  // the current category afterwards
  };
  const Case cases[] = {
      {"the current category's icon: nothing", 1, 0, 1},
      {"beyond the first unfinished category: nothing", 3, 0, 1},
      {"the first unfinished category: jumps there", 2, 0, 2},
      {"a done category: jumps back", 0, 0, 0},
      {"a release 10 to the side: no tap", 2, 10, 0},
      {"a release over another icon: no tap", 1, -160, 0},
      {"a release 9 to the side is still a tap", 1, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.clearEvents();
    touch(c.icon, c.dx);
    EXPECT_EQ(s.walk->currentCategoryIndex, c.index);
    EXPECT_TRUE(icon(c.index)->isActive);
    EXPECT_EQ(s.prev->visible, c.index > 0);
    EXPECT_EQ(s.next->visible, c.index < 2);
    // An icon tap sends nothing of its own and leaves the strip where it was dragged.
    for (const std::string& e : s.visitEvents()) EXPECT_EQ(e.find("_tap_"), std::string::npos);
    EXPECT_EQ(s.bar->alarm[2], -1);
  }
}

TEST(CategoryBar, AtAnEndADragFurtherLeavesNoTapBehind) {
  Screen s(screen_test::levelAsking({W::top, W::shoes, W::lip, W::glasses, W::necklace}));
  s.choose();
  s.t.step(60);
  // The strip dragged right past its left end.
  s.t.touchDown(160, 70);
  s.t.step(1);
  for (int f = 1; f <= 10; ++f) {
    s.t.touchMove(160 + 10.0f * f, 70);
    s.t.step(1);
  }
  s.t.touchUp();
  s.t.step(30);
  auto* frontier = s.icons()[1];
  ASSERT_GT(s.icons()[0]->x, s.bar->leftBorder + 100);
  // A touch on the frontier's icon that slides 4 further right: no tap, nothing moves.
  const float x = frontier->x;
  s.t.touchDown(x, 70);
  s.t.step(1);
  s.t.touchMove(x + 4, 70);
  s.t.step(1);
  s.t.touchUp();
  s.t.step(15);
  EXPECT_EQ(frontier->x, x);
  EXPECT_EQ(s.walk->currentCategoryIndex, 0);
  // The same touch sliding left is a tap.
  s.t.touchDown(frontier->x, 70);
  s.t.step(1);
  s.t.touchMove(frontier->x - 4, 70);
  s.t.step(1);
  s.t.touchUp();
  s.t.step(15);
  EXPECT_EQ(s.walk->currentCategoryIndex, 1);
}

}  // namespace

// Icons past the bar's edges are hidden, and a finger there finds nothing: no click, no bounce,
// no touch lock over the screen, no jump. Inside the edges the same icon answers.
TEST(CategoryBar, IconsOutsideTheBarTakeNoPresses) {
  Screen s(screen_test::levelAsking(kTwelve));
  // Three categories done: the strip recentred on the fourth, icons 0 to 3 may be tapped.
  for (int i = 0; i < 3; ++i) {
    s.choose();
    s.tapNext();
  }
  s.t.step(60);
  ASSERT_EQ(s.walk->currentCategoryIndex, 3);
  const obj_mtPool& pool = *s.t.find<obj_mtPool>();
  auto icon = [&](int i) { return s.icons()[static_cast<std::size_t>(i)]; };
  // Moves the strip by slow drags along the bar (held still before the lift: no fling).
  auto slide = [&](float by) {
    float finger = by / 0.7f;
    while (std::fabs(finger) > 0.01f) {
      const float part = std::clamp(finger, -150.0f, 150.0f);
      finger -= part;
      const float x0 = 300 - part / 2;
      s.t.touchDown(x0, 70);
      s.t.step(1);
      const int frames = static_cast<int>(std::ceil(std::fabs(part) / 5));
      for (int f = 1; f <= frames; ++f) {
        s.t.touchMove(x0 + part * f / frames, 70);
        s.t.step(1);
      }
      s.t.step(5);
      s.t.touchUp();
      s.t.step(20);
    }
  };
  const auto clicking = [&] {
    return s.t->audio().isSoundPlaying(soundAsset(s.game(), "fx_click"));
  };
  struct Case {
    const char* what;
    int icon;
    float at;  // where the icon is put first
    float dx;  // where on the icon the finger lands, from its centre
    bool answers;
  };
  const float left = s.bar->leftBorder, right = s.bar->rightBorder;
  const Case cases[] = {
      {"a reached icon wholly left of the bar", 1, 118, 0, false},
      {"the part of a reached icon beyond the bar's left edge", 1, left, -12, false},
      {"an icon wholly right of the bar", 6, 522, 0, false},
      {"the part of an icon beyond the bar's right edge", 5, right, 12, false},
      {"inside the left edge the reached icon answers", 1, left, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    oDrpMainTaskNew* target = icon(c.icon);
    slide(c.at - target->x);
    ASSERT_NEAR(target->x, c.at, 0.5f);
    const float x = target->x + c.dx, y = target->y;
    ASSERT_GT(x, s.t.g().view_x + 110) << "clear of the pause button";
    ASSERT_EQ(x >= left && x < right, c.answers);
    s.t.touchDown(x, y);
    s.t.step(1);
    EXPECT_FALSE(clicking());
    EXPECT_FALSE(target->pressAnimation);
    EXPECT_FALSE(pool.lockRunning());
    s.t.touchUp();
    s.t.step(15);
    EXPECT_EQ(s.walk->currentCategoryIndex, c.answers ? c.icon : 3);
  }
}
