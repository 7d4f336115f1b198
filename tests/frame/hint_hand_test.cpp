// The hint hand: setup, showings, pulse, placement near the view's edges, dialogs, phrases.
#include <set>

#include "engine/core/object_type.hpp"
#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/widgets/oHelp.hpp"
#include "frame_fixture.hpp"

using namespace frame_test;

namespace {

struct Target : engine::Instance {};
struct VoicePlayer : engine::Instance {};

// Frames (counted from the frame after the show call) in which the hand is drawn, as runs.
struct Trace {
  std::vector<std::pair<int, int>> shownRuns;  // [first, last]
  std::vector<float> scales;                   // x scale per frame
};

Trace traceHint(testing_support::TestGame& t, int frames) {
  Trace tr;
  for (int f = 1; f <= frames; ++f) {
    t.step();
    oHelp* h = t->first<oHelp>();
    const bool shown = h && h->show;
    if (shown) {
      if (!tr.shownRuns.empty() && tr.shownRuns.back().second == f - 1) tr.shownRuns.back().second = f;
      else tr.shownRuns.push_back({f, f});
    }
    tr.scales.push_back(h ? h->image_xscale : 0);
  }
  return tr;
}

}  // namespace

TEST_F(FrameTest, HintOnAnInstanceShowsOnTheFrameAfterSetupForThreeSecondsEveryFiveSeconds) {
  auto& target = t->create<Target>(200, 300, -20);
  oHelp* h = scShowHelpInstance(t.game(), engine::objectType<Target>(), -1, 10, 5, 150);
  ASSERT_NE(h, nullptr);
  const Trace tr = traceHint(t, 800);
  // Setup on frame 150, drawn from 151 for 180 frames, again every 300 frames.
  EXPECT_EQ(tr.shownRuns, (std::vector<std::pair<int, int>>{{151, 330}, {451, 630}, {751, 800}}));
  EXPECT_FLOAT_EQ(h->x, 210);
  EXPECT_FLOAT_EQ(h->y, 305);
  EXPECT_EQ(h->depth(), -21);
  // One pulse per showing, starting one second in: ten frames up to 1.2, ten back to 1.
  EXPECT_FLOAT_EQ(tr.scales[210 - 1], 1);
  EXPECT_NEAR(tr.scales[211 - 1], 1.02f, 1e-5);
  EXPECT_NEAR(tr.scales[220 - 1], 1.2f, 1e-5);
  EXPECT_NEAR(tr.scales[221 - 1], 1.18f, 1e-5);
  EXPECT_NEAR(tr.scales[230 - 1], 1.0f, 1e-5);
  EXPECT_FLOAT_EQ(tr.scales[231 - 1], 1);
  EXPECT_NEAR(tr.scales[520 - 1], 1.2f, 1e-5);  // the second showing pulses again
  // It follows its target.
  target.x = 250;
  t.step();
  EXPECT_FLOAT_EQ(h->x, 260);
}

TEST_F(FrameTest, HintWaitsForItsTargetRetryingEveryFrame) {
  t->console().clear();
  scShowHelpInstance(t.game(), engine::objectType<Target>(), 0, 0, 0, 1);
  t.step(20);
  EXPECT_FALSE(t->first<oHelp>()->show);
  // Twenty retries, told once in one plain line.
  const std::vector<std::string> told = {"oHelp: instance not exist "};
  EXPECT_EQ(t->console().lines(), told);
  t->create<Target>(100, 100, 0);
  t.step();  // the retry of this frame finds it
  EXPECT_FALSE(t->first<oHelp>()->show);
  t.step();
  EXPECT_TRUE(t->first<oHelp>()->show);
}

TEST_F(FrameTest, HintPicksTheNumberedInstanceOrARandomOne) {
  for (int k = 0; k < 3; ++k) t->create<Target>(100.0f + 100 * k, 200, 0);
  scShowHelpInstance(t.game(), engine::objectType<Target>(), 2);
  t.step(2);
  EXPECT_FLOAT_EQ(t->first<oHelp>()->x, 300);
  std::set<float> seen;
  for (int k = 0; k < 40; ++k) {
    scShowHelpInstance(t.game(), engine::objectType<Target>(), -1);
    t.step();
    seen.insert(t->first<oHelp>()->x);
  }
  EXPECT_EQ(seen, (std::set<float>{100, 200, 300}));
  EXPECT_EQ(t->count<oHelp>(), 1u);  // every show replaced the one before
}

TEST(HintHand, PointsFromTheOtherSideNearTheRightAndBottomEdges) {
  struct Case {
    float x, y;
    float xscale, yscale;
  };
  // The view is 575 x 1024 from (0, 0): mirrored right of 475, flipped below 924.
  for (const Case c : {Case{200, 300, 1, 1}, Case{475, 924, 1, 1}, Case{476, 300, -1, 1},
                       Case{200, 925, 1, -1}, Case{560, 1000, -1, -1}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    FrameWorld w;
    scShowHelpScreen(w.t.game(), c.x, c.y);
    w.t.step(2);
    oHelp* h = w.t->first<oHelp>();
    EXPECT_EQ(h->depth(), -100);
    EXPECT_FLOAT_EQ(h->image_xscale, c.xscale);
    EXPECT_FLOAT_EQ(h->image_yscale, c.yscale);
    EXPECT_TRUE(h->show);
    // The pulse keeps the signs: shown on frame 2, top of the pulse on frame 71.
    w.t.step(69);
    EXPECT_NEAR(h->image_xscale, 1.2f * c.xscale, 1e-5);
    EXPECT_NEAR(h->image_yscale, 1.2f * c.yscale, 1e-5);
  }
}

TEST_F(FrameTest, ShowingDueWhileADialogIsOpenIsSkippedForAWholeInterval) {
  scShowHelpScreen(t.game(), 200, 200, 1, true, std::nullopt, 100);
  auto& dlg = t->create<oDlgParrent>(287, 512, 0);
  const Trace first = traceHint(t, 150);
  EXPECT_TRUE(first.shownRuns.empty());
  dlg.destroy();
  // Due at frames 2, 102, 202: the first two found the dialog.
  const Trace later = traceHint(t, 100);
  ASSERT_FALSE(later.shownRuns.empty());
  EXPECT_EQ(later.shownRuns.front().first, 202 - 150);
}

TEST_F(FrameTest, RepeatShorterThanTheShowingKeepsTheHandVisible) {
  scShowHelpScreen(t.game(), 200, 200, 1, false, std::nullopt, 60);
  const Trace tr = traceHint(t, 400);
  EXPECT_EQ(tr.shownRuns, (std::vector<std::pair<int, int>>{{2, 400}}));
  for (float s : tr.scales) EXPECT_FLOAT_EQ(s, 1);  // no pulse asked for
}

TEST_F(FrameTest, NewHintOrHideSilencesThePhraseOfTheOldOne) {
  oHelp* h = scShowHelpScreen(t.game(), 200, 200, 1, true, std::string("tap_here"));
  t.step(2);
  EXPECT_TRUE(h->show);
  h->say_object = t->create<VoicePlayer>(0, 0, 0).id();  // the phrase player of that showing
  scShowHelpScreen(t.game(), 100, 100);
  EXPECT_FALSE(t->exists<VoicePlayer>());
  oHelp* second = t->first<oHelp>();
  second->say_object = t->create<VoicePlayer>(0, 0, 0).id();
  scHideHelp(t.game());
  EXPECT_FALSE(t->exists<VoicePlayer>());
  EXPECT_FALSE(t->exists<oHelp>());
}
