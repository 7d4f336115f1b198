// Paths, path following and animation curves.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/paths.hpp"

namespace {

using engine::Path;
using engine::PathEnd;
using engine::PathFollower;

TEST(Path, StraightPiecesAreEvaluatedByDistance) {
  Path p({{0, 0}, {100, 0}, {100, 100}}, false);
  EXPECT_FLOAT_EQ(p.length(), 200);
  struct Case {
    float t, x, y;
  };
  for (const Case c : {Case{0, 0, 0}, Case{0.25f, 50, 0}, Case{0.5f, 100, 0}, Case{0.75f, 100, 50},
                       Case{1, 100, 100}, Case{-3, 0, 0}, Case{7, 100, 100}}) {
    EXPECT_NEAR(p.xAt(c.t), c.x, 1e-3) << c.t;
    EXPECT_NEAR(p.yAt(c.t), c.y, 1e-3) << c.t;
  }
  p.setClosed(true);  // back along the diagonal to the start
  EXPECT_NEAR(p.length(), 200 + 100 * std::sqrt(2.0f), 1e-2);
  EXPECT_NEAR(p.xAt(1), 0, 1e-3);

  Path none;
  EXPECT_FLOAT_EQ(none.xAt(0.5f), 0);
  Path one({{7, 9}});
  EXPECT_FLOAT_EQ(one.xAt(0.5f), 7);
  EXPECT_FLOAT_EQ(one.yAt(1), 9);
}

TEST(Path, SmoothPathPassesThroughItsPointsAtAnEvenPace) {
  Path p({{0, 0}, {100, 200}, {200, 0}, {300, 150}});
  EXPECT_FLOAT_EQ(p.xAt(0), 0);
  EXPECT_FLOAT_EQ(p.xAt(1), 300);
  EXPECT_FLOAT_EQ(p.yAt(1), 150);
  const int n = 400;
  float nearest[2] = {1e9f, 1e9f};
  float minStep = 1e9f, maxStep = 0;
  for (int i = 0; i <= n; ++i) {
    const auto a = p.at(static_cast<float>(i) / n);
    nearest[0] = std::min(nearest[0], std::hypot(a.x - 100, a.y - 200));
    nearest[1] = std::min(nearest[1], std::hypot(a.x - 200, a.y - 0));
    if (i > 0) {
      const auto b = p.at(static_cast<float>(i - 1) / n);
      const float d = std::hypot(a.x - b.x, a.y - b.y);
      minStep = std::min(minStep, d);
      maxStep = std::max(maxStep, d);
    }
  }
  EXPECT_LT(nearest[0], 1.5f);
  EXPECT_LT(nearest[1], 1.5f);
  EXPECT_LT(maxStep / minStep, 1.1f);  // equal parameter steps are equal distances
  EXPECT_GT(p.length(), std::hypot(100.0f, 200.0f) * 2 + std::hypot(100.0f, 150.0f));
}

TEST(PathFollower, EndActionsAndReports) {
  const Path line({{0, 0}, {100, 0}}, false);
  struct Case {
    PathEnd end;
    float speed;
    int reportsIn25;
    float x25;        // where it is after 25 frames
    bool stillActive;
  };
  const Case cases[] = {
      {PathEnd::Stop, 10, 1, 100, false},
      {PathEnd::Restart, 10, 2, 50, true},     // 10 frames a lap: at 100 -> 0 twice, then 50
      {PathEnd::Reverse, 10, 2, 50, true},     // out, back, out again half way
      {PathEnd::Continue, 10, 2, 250, true},   // each lap starts where the last ended
      {PathEnd::Stop, -10, 1, 0, false},       // backwards from the end
  };
  for (const Case& c : cases) {
    PathFollower f;
    f.start(&line, c.speed, c.end, true, 0, 0);
    int reports = 0, firstReport = -1;
    for (int i = 1; i <= 25; ++i)
      if (f.step()) {
        ++reports;
        if (firstReport < 0) firstReport = i;
      }
    EXPECT_EQ(reports, c.reportsIn25) << static_cast<int>(c.end);
    EXPECT_EQ(firstReport, 10) << static_cast<int>(c.end);
    EXPECT_NEAR(f.x(), c.x25, 1e-3) << static_cast<int>(c.end);
    EXPECT_EQ(f.active(), c.stillActive);
  }
}

TEST(PathFollower, RelativeStartAndSpeedPercent) {
  // The second half runs at half pace.
  const Path p({{0, 0, 100}, {100, 0, 100}, {200, 0, 50}}, false);
  PathFollower f;
  f.start(&p, 10, PathEnd::Stop, false, 500, 300);
  EXPECT_FLOAT_EQ(f.x(), 500);
  EXPECT_FLOAT_EQ(f.y(), 300);
  int frames = 0;
  while (!f.step() && frames < 1000) ++frames;
  // 10 frames for the first piece; on the second the pace falls from 100 % to 50 %.
  EXPECT_GT(frames + 1, 22);
  EXPECT_LT(frames + 1, 27);
  EXPECT_FLOAT_EQ(f.x(), 700);
  EXPECT_FALSE(f.step());  // stopped: no more reports
}

TEST(AnimCurve, LinearAndSmoothChannels) {
  engine::AnimCurve curve({{"linear", engine::CurveInterpolation::Linear, {{1, 0}, {0, 0}, {0.5f, 10}}},
                           {"smooth", engine::CurveInterpolation::Smooth, {{0, 0}, {0.5f, 10}, {1, 0}}}});
  const auto* lin = curve.channel("linear");
  ASSERT_NE(lin, nullptr);
  EXPECT_FLOAT_EQ(lin->evaluate(0.25f), 5);  // keys were sorted
  EXPECT_FLOAT_EQ(lin->evaluate(0.75f), 5);
  EXPECT_FLOAT_EQ(lin->evaluate(-1), 0);
  EXPECT_FLOAT_EQ(lin->evaluate(2), 0);
  const auto* sm = curve.channel(1);
  ASSERT_NE(sm, nullptr);
  EXPECT_FLOAT_EQ(sm->evaluate(0.5f), 10);
  EXPECT_FLOAT_EQ(sm->evaluate(0), 0);
  const float q = sm->evaluate(0.125f);
  EXPECT_GT(q, 0);
  EXPECT_LT(q, 2.4f);  // eases in: below the straight line's 2.5
  float prev = -1;  // rises without overshoot to the peak
  for (int i = 0; i <= 50; ++i) {
    const float v = sm->evaluate(i / 100.0f);
    EXPECT_GE(v, prev - 1e-4f);
    EXPECT_LE(v, 10 + 1e-4f);
    prev = v;
  }
  EXPECT_EQ(curve.channel("missing"), nullptr);
  EXPECT_FLOAT_EQ(curve.evaluate(5, 0.5f), 0);
  EXPECT_FLOAT_EQ(engine::AnimCurveChannel{}.evaluate(0.5f), 0);
}

}  // namespace
