// Pulse workers: one instance and in turn, frame by frame, refusals, stops.
#include "engine/core/object_type.hpp"
#include "frame/widgets/oInstancePulse.hpp"
#include "frame_fixture.hpp"

using namespace frame_test;

namespace {

struct Btn : engine::Instance {};

// The x scale of each instance after each of n frames.
std::vector<std::vector<float>> trace(testing_support::TestGame& t, int n) {
  std::vector<std::vector<float>> out;
  for (int f = 0; f < n; ++f) {
    t.step();
    std::vector<float> row;
    t->forEach<Btn>([&](Btn& b) { row.push_back(b.image_xscale); });
    out.push_back(row);
  }
  return out;
}

// Frame-by-frame phases of one instance: 'g' grew, 's' shrank, '-' unchanged.
std::string phases(const std::vector<std::vector<float>>& tr, std::size_t who, float start) {
  std::string s;
  float prev = start;
  for (const auto& row : tr) {
    const float v = row[who];
    s += v > prev + 1e-6f ? 'g' : v < prev - 1e-6f ? 's' : '-';
    prev = v;
  }
  return s;
}

}  // namespace

TEST_F(FrameTest, OneInstancePulseGrowsTurnsShrinksEndsAndPausesFifteenFrames) {
  auto& b = t->create<Btn>(100, 100, 0);
  oInstancePulse* w = scInstancePulseOne(t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 3, 0);
  ASSERT_NE(w, nullptr);
  const engine::InstanceId worker = w->id();
  const auto tr = trace(t, 110);
  const std::string g10(10, 'g'), s10(10, 's');
  // Two frames of waiting (it begins on the second), growth from the third; then per pulse: 10 up,
  // a turn, 10 down, an end, 14 idle frames and the next growth on the 15th.
  const std::string pulse = g10 + "-" + s10 + "-";
  const std::string expected = "--" + pulse + std::string(14, '-') + pulse + std::string(14, '-') + pulse;
  EXPECT_EQ(phases(tr, 0, 1), expected + std::string(110 - expected.size(), '-'));
  EXPECT_NEAR(tr[2 + 9][0], 1.1f, 1e-5);
  EXPECT_FALSE(t->exists(worker));  // ended with the third pulse
  EXPECT_FLOAT_EQ(b.image_xscale, 1);
  EXPECT_FLOAT_EQ(b.image_yscale, 1);
}

TEST_F(FrameTest, OneInstancePulseIsRefusedTwiceAndForAMissingInstance) {
  t->create<Btn>(100, 100, 0);
  EXPECT_NE(scInstancePulseOne(t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 999, 0), nullptr);
  EXPECT_EQ(scInstancePulseOne(t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 999, 0), nullptr);
  EXPECT_EQ(scInstancePulseOne(t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 999, 1), nullptr);
  EXPECT_EQ(scInstancePulseAlternatively(t.game(), engine::objectType<Probe>(), 1.1f, 0.01f, 1, {1}, 1),
            nullptr);
  EXPECT_EQ(t->count<oInstancePulse>(), 1u);
  // A worker of the other kind that was given the same instance number also blocks it.
  t->create<Btn>(200, 100, 0);
  EXPECT_NE(scInstancePulse(t.game(), engine::objectType<Btn>(), oInstancePulse::kTypeInTurn, 1.1f,
                            0.01f, 1, 1, {1}, 1),
            nullptr);
  EXPECT_EQ(scInstancePulseOne(t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 999, 1), nullptr);
  EXPECT_EQ(t->count<oInstancePulse>(), 2u);
}

TEST_F(FrameTest, PulseChangesTheSizeOfEachScaleKeepingItsSign) {
  auto& b = t->create<Btn>(100, 100, 0);
  b.image_xscale = 0.8f;
  b.image_yscale = -0.8f;
  ASSERT_NE(scInstancePulseOne(t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 999, 0), nullptr);
  t.step(7);  // five frames into the growth
  EXPECT_NEAR(b.image_xscale, 0.85f, 1e-5);
  EXPECT_NEAR(b.image_yscale, -0.85f, 1e-5);
}

TEST_F(FrameTest, StoppingAPulseInMidGrowthPutsTheRestScaleBackAtOnce) {
  auto& b = t->create<Btn>(100, 100, 0);
  oInstancePulse* w = scInstancePulseOne(t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 999, 0);
  t.step(7);
  EXPECT_NEAR(b.image_xscale, 1.05f, 1e-5);
  scInstancePulseStopInst(t.game(), w->id());
  EXPECT_FLOAT_EQ(b.image_xscale, 1);
  EXPECT_FLOAT_EQ(b.image_yscale, 1);
  scInstancePulseStopInst(t.game(), w->id());  // gone: nothing
  scInstancePulseStop(t.game(), 3);            // no such worker: nothing
}

TEST(Pulse, InTurnOrderFromOneEntry) {
  struct Case {
    std::vector<int> order;
    std::vector<std::size_t> expectedTurns;
  };
  for (const Case& c : {Case{{1}, {0, 1, 2, 0, 1, 2}}, Case{{0}, {2, 1, 0, 2, 1, 0}},
                        Case{{2, 0}, {2, 0, 2, 0}}}) {
    FrameWorld w;
    for (int k = 0; k < 3; ++k) w.t->create<Btn>(100.0f * k, 100, 0);
    oInstancePulse* p = scInstancePulseAlternatively(w.t.game(), engine::objectType<Btn>(), 1.15f,
                                                     0.02f, 1, c.order, 2);
    ASSERT_NE(p, nullptr);
    const auto tr = trace(w.t, 200);
    // Which instance grows first in each run of growth.
    std::vector<std::size_t> turns;
    std::vector<float> prev(3, 1.0f);
    bool growing = false;
    for (const auto& row : tr) {
      bool any = false;
      for (std::size_t k = 0; k < 3; ++k)
        if (row[k] > prev[k] + 1e-6f) {
          if (!growing) turns.push_back(k);
          any = true;
        }
      growing = any;
      prev = row;
    }
    EXPECT_EQ(turns, c.expectedTurns);
    // After the last cycle the worker stays, idle, until it is stopped.
    EXPECT_TRUE(w.t->exists(p->id()));
    EXPECT_EQ(p->phase, 4);
  }
}

TEST_F(FrameTest, InTurnPulseRepeatsEachInstanceWithoutAPause) {
  for (int k = 0; k < 2; ++k) t->create<Btn>(100.0f * k, 100, 0);
  scInstancePulseAlternatively(t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 2, {1}, 1);
  const auto tr = trace(t, 100);
  const std::string one = std::string(10, 'g') + "-" + std::string(10, 's') + "-";
  EXPECT_EQ(phases(tr, 0, 1).substr(0, 2 + 44), "--" + one + one);
  EXPECT_EQ(phases(tr, 1, 1).substr(2 + 44, 44), one + one);
  scInstancePulseStop(t.game(), 0);
  t->forEach<Btn>([](Btn& b) { EXPECT_FLOAT_EQ(b.image_xscale, 1); });
}

// A one-instance pulse works on the instance it was set up on: when that one is gone, the
// instance that now has its number is left alone, also when the worker is stopped.
TEST(Pulse, OneInstancePulseWhoseTargetIsGoneChangesNothingMore) {
  struct Case {
    const char* what;
    int goneAt;  // frames after the set-up
  };
  const Case cases[] = {{"before it begins", 1}, {"in mid-growth", 7}, {"in the pause", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameWorld w;
    w.t->create<Btn>(0, 100, 0);
    auto& target = w.t->create<Btn>(100, 100, 0);
    auto& next = w.t->create<Btn>(200, 100, 0);
    next.image_xscale = next.image_yscale = 0.7f;
    oInstancePulse* p = scInstancePulseOne(w.t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 999, 1);
    ASSERT_NE(p, nullptr);
    const engine::InstanceId worker = p->id();
    w.t.step(c.goneAt);
    target.destroy();
    w.t.step(60);
    EXPECT_FLOAT_EQ(next.image_xscale, 0.7f) << "the instance now numbered 1 is not pulsed";
    EXPECT_TRUE(w.t->exists(worker)) << "the worker stays until it is stopped";
    EXPECT_EQ(scInstancePulseOne(w.t.game(), engine::objectType<Btn>(), 1.1f, 0.01f, 1, 1), nullptr);
    scInstancePulseStopInst(w.t.game(), worker);
    EXPECT_FLOAT_EQ(next.image_xscale, 0.7f) << "nor given the rest scale";
    EXPECT_FLOAT_EQ(next.image_yscale, 0.7f);
  }
}
