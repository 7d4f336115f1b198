// The birth-year wheel's motion on its own: where it starts, how taps, drags and flings move it,
// and that it always comes to rest on a row within its limits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gates/age/age_wheel.hpp"

namespace {

constexpr int kCx = 287, kCy = 512;
constexpr int kYear = 2026;

// Steps until the wheel stops (at most 400 frames); the offsets after each frame.
std::vector<int> settle(AgeWheel& w) {
  std::vector<int> out;
  for (int i = 0; i < 400 && w.scr_spd != 0; ++i) {
    w.step(kCx, kCy);
    out.push_back(w.offset);
  }
  return out;
}

// A tap dy units from the centre: the press frame, then the release.
void tap(AgeWheel& w, int dy) {
  ASSERT_TRUE(w.press(kCx, kCy + dy, kCx, kCy));
  w.step(kCx, kCy + dy);
  w.release(kCy + dy, kCy);
}

// A drag from the centre with the given finger movement per frame (positive = down), then the
// release.
void drag(AgeWheel& w, const std::vector<int>& moves) {
  int y = kCy;
  ASSERT_TRUE(w.press(kCx, y, kCx, kCy));
  w.step(kCx, y);
  for (int m : moves) {
    y += m;
    w.step(kCx, y);
  }
  w.release(y, kCy);
}

void expectAtRestOnARow(const AgeWheel& w) {
  EXPECT_EQ(w.scr_spd, 0);
  EXPECT_EQ(w.offset % AgeWheel::space, 0) << w.offset;
  EXPECT_GE(w.offset, w.min_offset);
  EXPECT_LE(w.offset, w.max_offset);
  EXPECT_EQ(w.age, w.offset / AgeWheel::space);
}

}  // namespace

TEST(AgeWheel, OpeningsAndWhatTheRowsShow) {
  AgeWheel first;
  EXPECT_TRUE(first.first_choose);
  EXPECT_EQ(first.total_years, 121);
  EXPECT_EQ(first.age, 14);
  EXPECT_EQ(first.offset, 14 * 80);
  EXPECT_EQ(first.max_offset, 121 * 80);
  EXPECT_EQ(first.rowText(13, kYear), "2013");  // Y - 13 above the placeholder
  EXPECT_EQ(first.rowText(14, kYear), "----");
  EXPECT_EQ(first.rowText(15, kYear), "2012");  // Y - 14 below it
  EXPECT_EQ(first.rowText(121, kYear), "1906");
  EXPECT_FALSE(first.okAllowed()) << "no year is preselected";

  AgeWheel later;
  later.age_list_set_start_year(36);
  EXPECT_FALSE(later.first_choose);
  EXPECT_EQ(later.total_years, 120);
  EXPECT_EQ(later.age, 36);
  EXPECT_EQ(later.offset, 36 * 80);
  EXPECT_EQ(later.max_offset, 120 * 80);
  EXPECT_EQ(later.rowText(36, kYear), "1990");
  EXPECT_EQ(later.rowText(0, kYear), "2026");
  EXPECT_EQ(later.rowText(14, kYear), "2012") << "no placeholder";
  EXPECT_EQ(later.rowText(120, kYear), "1906");
  EXPECT_TRUE(later.okAllowed());
  EXPECT_EQ(later.chosenAge(), 36);

  // The current row is the nearest; a half goes to the higher row.
  struct Near {
    int position, row;
  };
  for (const Near n : {Near{0, 0}, Near{39, 0}, Near{40, 1}, Near{119, 1}, Near{120, 2},
                       Near{-8, 0}, Near{9680, 121}})
    EXPECT_EQ(AgeWheel::nearestRow(n.position), n.row) << n.position;
}

TEST(AgeWheel, TapsMoveByWholeRows) {
  // From the placeholder: a tap 40 below brings the next row by a jump of 8 and a glide of
  // 16, 14, ... 2; a tap 39 below (or above) the centre leaves the wheel where it is. A press
  // counts up to 100 from the centre, so a tap moves one row at most.
  struct Case {
    const char* name;
    int dy;
    int endRow;
    int jump;                // offset change at the release
    std::vector<int> glide;  // offset change per following frame
    int age;                 // what OK hands over there
  };
  const std::vector<int> down = {16, 14, 12, 10, 8, 6, 4, 2};
  const std::vector<int> up = {-16, -14, -12, -10, -8, -6, -4, -2};
  const Case cases[] = {
      {"39 below", 39, 14, 0, {}, -1},
      {"39 above", -39, 14, 0, {}, -1},
      {"40 below", 40, 15, 8, down, 14},
      {"40 above", -40, 13, -8, up, 13},
      {"100 below, the lowest press that counts", 100, 15, 8, down, 14},
      {"100 above", -100, 13, -8, up, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AgeWheel w;
    const int before = w.offset;
    tap(w, c.dy);
    EXPECT_EQ(w.offset - before, c.jump);
    int prev = w.offset;
    std::vector<int> glide;
    for (int o : settle(w)) {
      glide.push_back(o - prev);
      prev = o;
    }
    if (!c.glide.empty()) {
      glide.pop_back();  // the frame on which the speed runs out moves nothing
      EXPECT_EQ(glide, c.glide);
    }
    expectAtRestOnARow(w);
    EXPECT_EQ(w.age, c.endRow);
    EXPECT_EQ(w.okAllowed(), c.age >= 0);
    if (c.age >= 0) {
      EXPECT_EQ(w.chosenAge(), c.age);
    }
  }
}

TEST(AgeWheel, DragsAndFlings) {
  struct Case {
    const char* name;
    int startAge;  // -1: first opening
    std::vector<int> moves;
    int endRow;   // -1: only checked to be on a row
    int maxTravel;  // of the glide after the release (-1: not checked)
  };
  const Case cases[] = {
      // One unit per frame: twice that minus 2 is nothing.
      {"slow drag down", 60, std::vector<int>(30, 1), 60, 0},
      {"slow drag up", 60, std::vector<int>(30, -1), 60, 0},
      // A fling up (finger moving up: later rows come up) at 200 units a frame is capped at 90.
      {"fast fling", 30, {-20, -200}, -1, 45 * 44 + 40},
      {"fling past the first row", 20, {20, 60}, 0, -1},
      {"fling past the last row", 108, {-20, -60}, 120, -1},
      {"fling from the placeholder up to the end", -1, {40, 300}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AgeWheel w;
    if (c.startAge >= 0) w.age_list_set_start_year(c.startAge);
    const int start = w.offset;
    int y = kCy;
    ASSERT_TRUE(w.press(kCx, y, kCx, kCy));
    w.step(kCx, y);
    for (int m : c.moves) {
      y += m;
      w.step(kCx, y);
      if (c.maxTravel == 0) {
        EXPECT_EQ(w.offset, start) << "a slow drag does not move the wheel";
      }
      EXPECT_FALSE(w.okAllowed()) << "OK is refused while the wheel is held";
    }
    w.release(y, kCy);
    EXPECT_LE(std::abs(w.scr_spd), AgeWheel::kMaxSpeed);
    const int launched = w.offset;
    if (w.scr_spd != 0) {
      EXPECT_FALSE(w.okAllowed()) << "OK is refused while the wheel glides";
    }
    settle(w);
    expectAtRestOnARow(w);
    if (c.endRow >= 0) {
      EXPECT_EQ(w.age, c.endRow);
    }
    if (c.maxTravel >= 0) {
      EXPECT_LE(std::abs(w.offset - launched), c.maxTravel);
    }
    if (c.maxTravel > 0) {
      EXPECT_GT(std::abs(w.offset - launched), 20 * 80) << "a full fling";
    }
  }
}

TEST(AgeWheel, RandomDragsAndTapsAlwaysEndOnARowWithinTheLimits) {
  std::mt19937 rng(20260615);
  for (int run = 0; run < 300; ++run) {
    AgeWheel w;
    if (run % 2) w.age_list_set_start_year(static_cast<int>(rng() % 121));
    for (int gesture = 0; gesture < 12; ++gesture) {
      SCOPED_TRACE("run " + std::to_string(run) + " gesture " + std::to_string(gesture));
      if (rng() % 3 == 0) {
        tap(w, static_cast<int>(rng() % 201) - 100);
      } else {
        std::vector<int> moves(1 + rng() % 20);
        const int reach = 1 + static_cast<int>(rng() % 120);
        for (int& m : moves) m = static_cast<int>(rng() % (2 * reach + 1)) - reach;
        drag(w, moves);
      }
      // Sometimes the next finger comes while the wheel still glides.
      if (rng() % 4 == 0) {
        for (int k = static_cast<int>(rng() % 6); k > 0; --k) w.step(kCx, kCy);
        if (w.scr_spd != 0) continue;
      }
      settle(w);
      expectAtRestOnARow(w);
      if (HasFailure()) return;
    }
  }
}
