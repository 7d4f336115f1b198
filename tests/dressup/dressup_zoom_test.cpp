// The camera zoom of the dress-up screen: per task group the girl and both backgrounds go to
// their own framing, frame by frame, each quantity moving only toward its target and all of
// them arriving on the same frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dressup/background/oDrpMainBackground.hpp"
#include "frame/sound/snd.hpp"
#include "screen_fixture.hpp"

namespace {

using screen_test::Screen;
using screen_test::ScreenOptions;
using screen_test::W;

// The zoomed quantities: the girl's scale and y, the shared and the level background's scale
// and y.
constexpr int kQuantities = 6;
constexpr const char* kNames[kQuantities] = {"girl scale",         "girl y",
                                             "shared bg scale",    "shared bg y",
                                             "level bg scale",     "level bg y"};
using Sample = std::array<float, kQuantities>;

Sample sample(Screen& s) {
  auto* shared = s.t.find<obj_bg>();
  auto* level = s.t.find<oDrpMainBackground>();
  return {s.girl->image_xscale, s.girl->y, shared->image_xscale, shared->y, level->image_xscale,
          level->y};
}

// The framing of a group as the screen gives it.
Sample targetOf(Screen& s, TaskGroup group) {
  const Globals& g = s.t.g();
  const float mid = g.view_y + g.display_h / 2;
  switch (group) {
    case TaskGroup::clothes:
      return {*s.screen->fullGirlScale, *s.girl->startY, 1.37f, 512, 1.37f, 512};
    case TaskGroup::makeup: return {1.4f, mid + 260 + 929, 2.74f, 512 + 530, 2.74f, 512 + 530};
    case TaskGroup::accessories: return {0.9f, mid + 240 + 370, 2.192f, 512 + 255, 2.192f, 512 + 255};
  }
  return {};
}

// Runs the zoom that has just been asked for to its end and checks every frame of it.
void checkZoom(Screen& s, TaskGroup group) {
  auto* walk = s.walk;
  ASSERT_TRUE(s.t.stepUntil([&] { return walk->alarm[oDrpMainThingsController::kZoomAlarm] > 0; }, 12));
  const Sample target = targetOf(s, group);
  std::vector<Sample> frames{sample(s)};
  bool closer = false;
  while (walk->alarm[oDrpMainThingsController::kZoomAlarm] > 0) {
    ASSERT_LT(frames.size(), 100u);
    s.t.step(1);
    frames.push_back(sample(s));
    closer = closer || s.t->audio().isSoundPlaying(soundAsset(s.game(), "g1_closer1"));
  }
  const Sample& from = frames.front();
  const float scaleDistance = std::fabs(target[0] - from[0]);
  const int steps = static_cast<int>(frames.size()) - 2;  // the frames that stepped; then the set
  EXPECT_EQ(closer, steps > 0);
  EXPECT_LE(steps, static_cast<int>(std::ceil(scaleDistance / 0.06f)));
  for (int q = 0; q < kQuantities; ++q) {
    SCOPED_TRACE(kNames[q]);
    const float side = target[q] - from[q];
    for (std::size_t f = 1; f < frames.size(); ++f) {
      const float before = target[q] - frames[f - 1][q], after = target[q] - frames[f][q];
      // Never away from the target, never past it.
      EXPECT_LE(std::fabs(after), std::fabs(before) + 1e-3f) << "frame " << f;
      EXPECT_GE(after * side, -1e-4f) << "frame " << f;
      // The girl's scale sets the pace: 0.06 a frame until the last.
      if (q == 0 && f + 1 < frames.size()) {
        EXPECT_NEAR(std::fabs(frames[f][0] - frames[f - 1][0]), 0.06f, 1e-5f) << "frame " << f;
      }
    }
    EXPECT_FLOAT_EQ(frames.back()[q], target[q]);
  }
}

TEST(DressupZoom, EveryQuantityStepsTowardItsOwnTargetAndAllArriveTogether) {
  using Act = std::function<void(Screen&)>;
  // To the next group: a thing, the next arrow, the end of the girl's reaction.
  const Act forward = [](Screen& w) {
    w.choose();
    w.tapNext();
    girl_test::endAnimation(w.t, *w.girl);
  };
  // The previous arrow acts a few frames after the tap; the zoom starts on the frame after.
  const Act back = [](Screen& w) { w.t.tap(w.prev->x, w.prev->y); };
  struct Leg {
    const char* what;
    Act act;
    TaskGroup group;
  };
  const std::vector<Leg> legs = {
      {"clothes to make-up", forward, TaskGroup::makeup},
      {"make-up to accessories", forward, TaskGroup::accessories},
      {"back to make-up", back, TaskGroup::makeup},
      {"back to clothes", back, TaskGroup::clothes},
  };
  struct View {
    const char* name;
    int w, h;
  };
  for (const View v : {View{"reference view", 575, 1024}, View{"tallest view", 575, 1440},
                       View{"wide view", 800, 1024}}) {
    SCOPED_TRACE(v.name);
    ScreenOptions o;
    o.windowW = v.w;
    o.windowH = v.h;
    Screen s(screen_test::levelAsking({W::top, W::lip, W::glasses}), o);
    for (const Leg& leg : legs) {
      SCOPED_TRACE(leg.what);
      leg.act(s);
      checkZoom(s, leg.group);
    }
  }
}

// A banner that shows on the first clothes category pulls the girl's clothes scale down by more
// than one step while the level background still has to grow from its first scale: the girl
// shrinks, the background grows, neither first goes the other way.
TEST(DressupZoom, ABannerOnTheFirstCategoryShrinksTheGirlWhileTheBackgroundGrows) {
  Screen s(screen_test::levelAsking({W::top, W::shoes}));
  auto* level = s.t.find<oDrpMainBackground>();
  ASSERT_FLOAT_EQ(level->image_xscale, 1);
  const float before = *s.screen->fullGirlScale;
  s.showBanner(25, 50, 320);
  EXPECT_FLOAT_EQ(*s.screen->fullGirlScale, 0.48f);
  EXPECT_GT(before - 0.48f, 0.06f);
  checkZoom(s, TaskGroup::clothes);
}

TEST(DressupZoom, NothingZoomsWithoutTheGirl) {
  ScreenOptions o;
  o.girl = false;
  Screen s(screen_test::levelAsking({W::top, W::shoes}), o);
  s.choose();
  s.tapNext();
  EXPECT_EQ(s.walk->currentCategoryIndex, 1);
  s.t.step(2);
  EXPECT_FLOAT_EQ(s.t.find<oDrpMainBackground>()->image_xscale, 1);
  EXPECT_FALSE(s.screen->fullGirlScale);
}

}  // namespace
