// The button base: press animation, action on its end, release animation, locks.
#include "frame_fixture.hpp"

using namespace frame_test;

namespace {

// Presses the button at frame P (its rest size taken) and returns P.
std::uint64_t pressAt(FrameWorld& w, float x, float y, int device = 0) {
  w.t.touchDown(x, y, device);
  w.t.step();
  return w.t->frameCount();
}

}  // namespace

TEST_F(FrameTest, ButtonFromRestScaleOneActsOnTheSixthFrameAfterThePress) {
  auto& b = button("b", 200, 200, 0);
  t.step(2);
  const auto p = pressAt(*this, 200, 200);
  std::vector<float> scales{b.image_xscale};
  while (log.empty() && scales.size() < 20) {
    t.step();
    scales.push_back(b.image_xscale);
  }
  const std::vector<float> expected{0.98f, 0.96f, 0.94f, 0.92f, 0.90f, 0.90f};
  ASSERT_EQ(scales.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(scales[k], expected[k], 1e-5) << k;
  EXPECT_EQ(log, (Log{"b:action@" + std::to_string(p + 5)}));
  EXPECT_FLOAT_EQ(b.image_yscale, b.downScale);
  EXPECT_TRUE(b.down);
  // Lift: grows back by 0.02 a frame, then the release hook.
  t.touchUp();
  t.step(7);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(log.back().rfind("b:released@", 0), 0u);
  EXPECT_FLOAT_EQ(b.image_xscale, 1);
  EXPECT_FALSE(b.releaseAnimation);
}

TEST(ButtonBase, ActionFrameNeverDependsOnTheRelease) {
  struct Case {
    const char* name;
    int liftAfter;    // frames after the press frame; -1 = held
    bool slideOff;
  };
  for (const Case c : {Case{"held", -1, false}, Case{"quick tap", 1, false},
                       Case{"lifted on the action frame", 5, false},
                       Case{"slid off and held", -1, true}, Case{"slid off and lifted", 2, true}}) {
    SCOPED_TRACE(c.name);
    FrameWorld w;
    w.button("b", 200, 200, 0);
    w.t.step(2);
    const auto p = pressAt(w, 200, 200);
    for (int f = 1; f <= 20; ++f) {
      if (c.slideOff && f == 1) w.t.touchMove(500, 900);
      if (f == c.liftAfter) w.t.touchUp();
      w.t.step();
    }
    ASSERT_FALSE(w.log.empty());
    EXPECT_EQ(w.log.front(), "b:action@" + std::to_string(p + 5));
    EXPECT_EQ(std::count_if(w.log.begin(), w.log.end(),
                            [](const std::string& e) { return e.rfind("b:action", 0) == 0; }),
              1);
    const bool lifted = c.liftAfter > 0;
    EXPECT_EQ(w.log.size(), lifted ? 2u : 1u);  // the release hook only after a lift
  }
}

TEST(ButtonBase, RestScaleDecidesTheActionStep) {
  struct Case {
    float scale;
    int actionStep;  // counting the press frame's step as the first
    float downScale;
  };
  for (const Case c : {Case{1.0f, 6, 0.9f}, Case{0.6f, 4, 0.54f}, Case{0.8f, 5, 0.72f}}) {
    SCOPED_TRACE(c.scale);
    FrameWorld w;
    auto& b = w.button("b", 200, 200, 0, c.scale);
    w.t.step(2);
    EXPECT_FLOAT_EQ(b.defaultScale, c.scale);
    EXPECT_NEAR(b.downScale, c.downScale, 1e-6);
    const auto p = pressAt(w, 200, 200);
    w.t.step(30);
    ASSERT_FALSE(w.log.empty());
    EXPECT_EQ(w.log.front(), "b:action@" + std::to_string(p + c.actionStep - 1));
    EXPECT_NEAR(b.image_xscale, c.downScale, 1e-6);  // still held: stays pressed
  }
}

TEST_F(FrameTest, RestSizeIsTakenOneFrameAfterCreation) {
  auto& b = button("b", 200, 200, 0);
  b.defaultScale = 3;  // what a child writes in its creation code is replaced
  b.image_xscale = b.image_yscale = 0.7f;
  t.step();
  EXPECT_FLOAT_EQ(b.defaultScale, 0.7f);
  EXPECT_FLOAT_EQ(b.downScale, 0.63f);
}

TEST_F(FrameTest, ChildThatSkipsTheBaseStepNeverActs) {
  struct OwnStep : LogButton {
    using LogButton::LogButton;
    void onStep() override {}  // its own per-frame update, without the base's
  };
  auto& b = make<OwnStep>(200, 200, 0, 100, 60, &log, "own");
  t.step(2);
  t.tap(200, 200);
  t.step(30);
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(b.image_xscale, 1);
  EXPECT_TRUE(b.pressAnimation);  // pressed, but nothing runs the animation
}

TEST_F(FrameTest, SecondFingerOnAPressedButtonDoesNothing) {
  auto& b = button("b", 200, 200, 0);
  t.step(2);
  const auto p = pressAt(*this, 190, 200, 0);
  t.step(2);
  t.touchDown(210, 200, 1);  // the button is exempt from its own lock, so it gets this press
  t.step();
  EXPECT_EQ(b.mt_devId_p, 1);
  t.step(20);
  EXPECT_EQ(log, (Log{"b:action@" + std::to_string(p + 5)}));
}

TEST_F(FrameTest, ButtonWhoseActionChangesTheRoomLeavesTheNewWidgetsLockedUntilTheLockEnds) {
  struct GoButton : oButtonParrent {
    void onUserEvent(int n) override {
      if (n == kActionEvent) game().room_goto(game().findRoom("rm_frame_test2"));
    }
  };
  Log& l = log;
  t->setRoomBuild("rm_frame_test2", [&l](engine::Engine& e) {
    auto& p = e.create<Probe>(400, 400, 0, &l, "next");
    p.sprite_index = boxSprite(static_cast<Game&>(e), 100, 100);
  });
  make<GoButton>(200, 200, 0, 100, 60);
  t.step(2);
  t.tap(200, 200);  // released at once: the release lock runs 10 frames from the second frame
  t.step(4);        // the action changes the room on the sixth frame
  Probe* next = t->first<Probe>();
  ASSERT_NE(next, nullptr);
  t.step();
  EXPECT_FALSE(next->mt_enable);
  t.step(4);
  EXPECT_TRUE(next->mt_enable);
}
