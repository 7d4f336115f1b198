// The dress-up screen's controller: the tutorial hints of the walk, the layout under the advert
// banner, the white fade into photo mode, and the screen's enter, restart and exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/photo/oDrpMainPhoto.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/dialogs/oDlgPauseReplayBtn.hpp"
#include "frame/dialogs/oPauseBtn.hpp"
#include "frame/widgets/oHelp.hpp"
#include "dressup/leveltags/oDrpLevelTag.hpp"
#include "screen_fixture.hpp"

namespace {

using screen_test::Screen;
using screen_test::ScreenOptions;
using screen_test::W;

// --- hints ---------------------------------------------------------------------------------------

TEST(DressupHints, TheHandPointsAtTheNextArrowOneCategoryDelayAfterAChoice) {
  struct Case {
    const char* name;
    bool tutor;    // first launch: the tutorial is on; later launches: it is done
    bool palette;  // the chosen thing has colours
    bool coloursUp;
    std::vector<W> asks;
    int delay;  // of the category's group
    // Frames from the choice at which a new hand on the arrow appears; at which the colour
    // bar's hint is armed. The frame the finger lifts, in which the tile chooses, is frame 1.
    std::vector<int> hands, colourHints;
  };
  const Case cases[] = {
      {"first launch, clothes, a thing without colours", true, false, false, {W::top, W::lip}, 300,
       {300, 600, 900}, {}},
      {"first launch, make-up, a thing without colours", true, false, false, {W::lip, W::print}, 480,
       {480, 960, 1440}, {}},
      {"first launch, accessories", true, false, false, {W::glasses, W::bezel}, 720,
       {720, 1440, 2160}, {}},
      {"first launch, a thing with colours, the colour bar down", true, true, false,
       {W::top, W::lip}, 300, {600, 900}, {300}},
      {"first launch, a thing with colours, the colour bar up", true, true, true, {W::top, W::lip},
       300, {600}, {300, 900}},
      {"later launch", false, false, false, {W::top, W::lip}, 300, {}, {}},
      {"later launch, a thing with colours", false, true, true, {W::top, W::lip}, 300, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenOptions o;
    o.tutor = c.tutor;
    Screen s(screen_test::levelAsking(c.asks), o);
    auto* colours = s.t.find<oDrpMainColorBar>();
    EXPECT_EQ(oDrpMainThingsController::fnGetHelpDelayTime(static_cast<int>(c.asks[0])), c.delay);
    s.choose(c.palette);
    const int frames = std::max(c.hands.empty() ? 0 : c.hands.back(),
                                c.colourHints.empty() ? 0 : c.colourHints.back()) + 10;
    std::vector<int> hands, colourHints;
    engine::InstanceId hand = engine::noone;
    for (int f = 2; f <= std::max(frames, 3 * c.delay + 10); ++f) {
      s.t.step(1);
      // A thing with colours has raised the colour bar by now; the case keeps it up or takes it
      // down again before its hint is due.
      if (f == 10) colours->onScreen = c.coloursUp;
      const oHelp* h = s.t.find<oHelp>();
      // Only the hands on the arrow: the colour bar's own hint has a hand over its swatches.
      if (h && h->target_object != engine::objectType<oDrpMainNextTask>()) h = nullptr;
      if (h && h->id() != hand) {
        hand = h->id();
        hands.push_back(f);
        EXPECT_EQ(h->repeat_time, 999 * engine::kRoomSpeed);
        EXPECT_TRUE(h->pulsate);
        EXPECT_FALSE(h->phrase_name);
      }
      if (!h) hand = engine::noone;
      if (colours->helpDelay == 5) {
        colourHints.push_back(f);
        colours->helpDelay = -1;
      }
      if (f == c.delay + 3 && h) {
        // Set up a frame after it was made, shown the frame after that, on the arrow.
        EXPECT_TRUE(h->show);
        EXPECT_EQ(h->x, s.next->x);
        EXPECT_EQ(h->y, s.next->y);
      }
      if (hands.size() > c.hands.size() || colourHints.size() > c.colourHints.size()) break;
    }
    hands.resize(std::min(hands.size(), c.hands.size() + 1));
    EXPECT_EQ(hands, c.hands);
    colourHints.resize(std::min(colourHints.size(), c.colourHints.size() + 1));
    EXPECT_EQ(colourHints, c.colourHints);
  }
}

TEST(DressupHints, TheNextArrowAndEveryCategoryChangeStopTheHints) {
  ScreenOptions o;
  o.tutor = true;
  Screen s(screen_test::levelAsking({W::top, W::shoes, W::lip}), o);
  auto* things = s.t.find<oDrpMainThingBar>();
  s.choose(true);
  EXPECT_GT(s.walk->alarm[oDrpMainThingsController::kColourHintAlarm], 0);
  s.tapNext();
  EXPECT_EQ(s.walk->alarm[oDrpMainThingsController::kColourHintAlarm], -1);
  EXPECT_EQ(s.walk->alarm[oDrpMainThingsController::kArrowHintAlarm], -1);
  // The change armed the things bar's own hint with the new category's delay.
  EXPECT_EQ(things->helpDelay, 300);
  s.choose();
  s.tapNext();  // into make-up: the reaction, then the bar's hint at the make-up delay
  girl_test::endAnimation(s.t, *s.girl);
  EXPECT_EQ(things->helpDelay, 480);
  // Without the tutorial the change arms no hint.
  s.t.g().showTutor = false;
  things->helpDelay = -1;
  s.tapOn(*s.prev);
  EXPECT_EQ(things->helpDelay, -1);
}

// --- the banner ----------------------------------------------------------------------------------

TEST(DressupScreen, TheTopRowsMoveBelowTheBannerAndBack) {
  struct Case {
    const char* name;
    float yyPad, height, width;
    bool pauseMoves;  // the banner reaches the pause button's corner
  };
  const Case cases[] = {
      {"a narrow banner", 0, 50, 320, false},
      {"a wide banner below a safe area", 30, 60, 520, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s(screen_test::levelAsking({W::top, W::lip, W::glasses}));
    auto& tag = s.t->create<oDrpLevelTag>(30, 190, -60);
    auto* things = s.t.find<oDrpMainThingBar>();
    auto* scroll = s.t.find<oDrpMainTaskScroll>();
    auto* pause = s.t.find<oPauseBtn>();
    ASSERT_TRUE(pause && scroll && things);
    EXPECT_EQ(pause->y, 55);
    s.showBanner(c.yyPad, c.height, c.width);
    s.t.step(1);
    const float off = c.yyPad + c.height;
    EXPECT_TRUE(s.screen->bannerOnDisplay);
    EXPECT_FLOAT_EQ(s.screen->bannerOffsetY, off);
    EXPECT_FLOAT_EQ(s.bar->topBorder, off);
    EXPECT_FLOAT_EQ(s.bar->bottomBorder, off + 140);
    for (auto* icon : s.icons()) EXPECT_FLOAT_EQ(icon->y, off + 70);
    EXPECT_FLOAT_EQ(scroll->y, off);
    EXPECT_FLOAT_EQ(*s.screen->fullGirlScale,
                    std::clamp((things->topBorder - 100 - (off + 140)) / 1000, 0.48f, 1.0f));
    EXPECT_FLOAT_EQ(pause->y, 64 + (c.pauseMoves ? off : 0));
    EXPECT_FLOAT_EQ(tag.y, 190 + off);
    // The girl follows by the clothes zoom.
    ASSERT_TRUE(s.t.stepUntil([&] { return s.walk->alarm[1] <= 0; }, 30));
    EXPECT_FLOAT_EQ(s.girl->image_xscale, *s.screen->fullGirlScale);

    s.hideBanner();
    s.t.step(2);
    EXPECT_FALSE(s.screen->bannerOnDisplay);
    EXPECT_EQ(s.screen->bannerOffsetY, 0);
    EXPECT_FLOAT_EQ(s.bar->topBorder, 0);
    for (auto* icon : s.icons()) EXPECT_FLOAT_EQ(icon->y, 70);
    EXPECT_FLOAT_EQ(scroll->y, 0);
    EXPECT_FLOAT_EQ(*s.screen->fullGirlScale, (things->topBorder - 100 - 140) / 1000);
    EXPECT_FLOAT_EQ(pause->y, 64);
    EXPECT_FLOAT_EQ(tag.y, 190);
  }
}

TEST(DressupScreen, ABannerThatComesDuringTheZoomIsLaidOutWhenTheZoomEnds) {
  Screen s(screen_test::levelAsking({W::top, W::lip}));
  s.choose();
  s.tapNext();
  girl_test::endAnimation(s.t, *s.girl);  // the zoom into make-up starts
  ASSERT_GT(s.walk->alarm[1], 0);
  s.showBanner(0, 50, 320);
  ASSERT_FALSE(s.screen->bannerOnDisplay);
  // The layout waits while the girl is still on her way to the make-up framing, and comes on
  // the frame whose alarm phase ended the zoom.
  bool laidOut = false;
  for (int f = 0; f < 30 && !laidOut; ++f) {
    s.t.step(1);
    laidOut = s.screen->bannerOnDisplay;
    if (!laidOut) {
      EXPECT_LT(s.girl->image_xscale, 1.4f);
    }
  }
  ASSERT_TRUE(laidOut);
  EXPECT_FLOAT_EQ(s.girl->image_xscale, 1.4f);
  EXPECT_FLOAT_EQ(s.bar->topBorder, 50);
}

TEST(DressupScreen, TheBannerLeavesAGirlInPhotoModeAlone) {
  Screen s(screen_test::levelAsking({W::top}));
  const float scale = *s.screen->fullGirlScale;
  s.t->create<oDrpMainPhoto>(0, 0, -80);
  s.showBanner(0, 50, 320);
  s.t.step(2);
  EXPECT_TRUE(s.screen->bannerOnDisplay);
  EXPECT_FLOAT_EQ(s.bar->topBorder, 50);
  EXPECT_EQ(*s.screen->fullGirlScale, scale);
  EXPECT_LE(s.walk->alarm[1], 0);
}

// --- into photo mode -----------------------------------------------------------------------------

TEST(DressupScreen, TheScreenFadesToWhiteIntoPhotoMode) {
  Screen s(screen_test::levelAsking({W::top}));
  auto* things = s.t.find<oDrpMainThingBar>();
  auto* colours = s.t.find<oDrpMainColorBar>();
  things->helpDelay = colours->helpDelay = 60;
  s.screen->event_user(1);
  EXPECT_TRUE(s.screen->goToPhoto);
  EXPECT_EQ(things->helpDelay, -1);
  EXPECT_EQ(colours->helpDelay, -1);
  std::vector<float> alphas;
  while (!s.t->exists<oDrpMainPhotoController>() && alphas.size() < 20) {
    s.t.step(1);
    if (s.screen->goToPhoto) {
      alphas.push_back(s.screen->goToPhotoAlpha);
      EXPECT_EQ(s.screen->depth(), -100);
    }
  }
  ASSERT_EQ(alphas.size(), 10u);
  for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_FLOAT_EQ(alphas[i], (i + 1) / 10.0f);
  auto* photo = s.t.find<oDrpMainPhotoController>();
  ASSERT_TRUE(photo);
  // Made at -85, where its backdrop stands; its own drawing moves 10 to the front.
  EXPECT_EQ(photo->depth(), -95);
  EXPECT_EQ(s.t.find<oDrpMainPhoto>()->depth(), -85);
  EXPECT_EQ(photo->x, 287.5f);
  EXPECT_EQ(photo->y, 512);
  EXPECT_FALSE(s.screen->goToPhoto);
  EXPECT_EQ(s.screen->goToPhotoAlpha, 0);
  EXPECT_EQ(s.screen->depth(), -40);
  // The screen controller takes photo mode and the walk with it.
  s.screen->destroy();
  EXPECT_FALSE(s.t->exists<oDrpMainPhotoController>());
  EXPECT_FALSE(s.t->exists<oDrpMainThingsController>());
}

// --- enter, restart, leave -----------------------------------------------------------------------

TEST(DressupScreen, EnterAndExitEventsAndTheRestartFromThePauseDialog) {
  struct Case {
    const char* name;
    const char* leave;  // "replay", a room, or "prize"
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"replay from the pause dialog", "replay",
       {"99_menu_pause", "99_menu_pause", "101_exit_fail", "102_exit", "3_step_1+enter"}},
      {"to the menu", "rm_menu", {"101_exit_fail", "102_exit"}},
      {"to the prize screen after the photo", "prize", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s(screen_test::levelAsking({W::top, W::shoes}));
    EXPECT_EQ(s.visitEvents(), std::vector<std::string>{"3_step_1+enter"});
    // Some play: a thing chosen and unlocked by a video, the second category reached.
    s.choose();
    s.tapNext();
    s.data->checkedDressup["top"] = 3;
    s.walk->revardThingsOpen["top"].push_back(7);
    const engine::InstanceId girlId = s.girl->id();
    s.clearEvents();
    const std::string leave = c.leave;
    if (leave == "replay") {
      s.tapOn(*s.t.find<oPauseBtn>());
      auto* replay = s.t.find<oDlgPauseReplayBtn>();
      ASSERT_TRUE(replay);
      const engine::InstanceId before = s.screen->id();
      s.t.tap(replay->x, replay->y);
      ASSERT_TRUE(s.t.stepUntil(
          [&] {
            auto* now = s.t.find<oDrpMainController>();
            return now && now->id() != before;
          },
          20));
    } else if (leave == "prize") {
      s.screen->goToPrizeRoom = true;
      s.game().room_goto(s.game().roomId("rMgDressupPrize"));
      s.t.step(1);
    } else {
      s.game().room_goto(s.game().roomId(leave));
      s.t.step(1);
    }
    EXPECT_EQ(s.visitEvents(), c.events);
    if (leave != "replay") continue;
    // The screen starts over: the walk from the first category with nothing unlocked, the level
    // and the girl set up again (the level on the next frame, her start look a frame later).
    s.t.step(3);
    auto* walk = s.t.find<oDrpMainThingsController>();
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->currentCategoryIndex, 0);
    EXPECT_EQ(walk->completeCategoriesNumber, 0);
    for (const auto& [name, ids] : walk->revardThingsOpen) EXPECT_TRUE(ids.empty()) << name;
    EXPECT_EQ(walk->revardThingsOpen.size(), 17u);
    EXPECT_EQ(s.data->checkedDressup.at("top"), kNone);
    ASSERT_TRUE(s.t->exists<oDrpGirl>());
    EXPECT_EQ(s.t.find<oDrpGirl>()->id(), girlId);
    EXPECT_EQ(s.t.find<oDrpGirl>()->animationName(), "idle2");
    EXPECT_EQ(s.t->count<oDrpMainThingsController>(), 1u);
    EXPECT_EQ(s.t->count<oDrpMainTaskBarNew>(), 1u);
  }
}

}  // namespace
