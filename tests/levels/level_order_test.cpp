// The level after a level: within a series, at series ends of five and of three levels, after
// the last level, around the switched-off series 6, and over level files with a gap and with a
// repeated index.
#include "levels/order/level_order.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dressup/level/level_file.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TestGame;

// Series 0..6, five levels each except series 3 with three; the listed keys complete.
LevelsData levels(const std::set<std::string>& complete = {}) {
  LevelsData out;
  for (int s = 0; s <= 6; ++s)
    for (int i = 0; i < (s == 3 ? 3 : 5); ++i) {
      LevelRecord r = newLevelRecord();
      r.series = s;
      r.index = i;
      r.complete = complete.contains(levelKey(s, i));
      out[levelKey(s, i)] = r;
    }
  return out;
}

}  // namespace

TEST(LevelOrder, NextLevelByTheRecords) {
  struct Case {
    const char* what;
    LevelsData records;
    bool winterOff;
    int series, index;
    int nextSeries, nextIndex;
  };
  LevelsData noWinter = levels();
  for (int i = 0; i < 5; ++i) noWinter.erase(levelKey(6, i));
  LevelsData gap = levels();
  gap.erase(levelKey(1, 2));
  const std::vector<Case> cases = {
      {"first level", levels(), true, 0, 0, 0, 1},
      {"within a series", levels(), true, 2, 3, 2, 4},
      {"end of a five-level series", levels(), true, 0, 4, 1, 0},
      {"within a three-level series", levels(), true, 3, 1, 3, 2},
      {"end of a three-level series", levels(), true, 3, 2, 4, 0},
      {"last level of the last series", noWinter, false, 5, 4, 0, 0},
      {"series 6 switched off, its records there", levels(), true, 5, 4, 0, 0},
      {"series 6 switched on", levels(), false, 5, 4, 6, 0},
      {"last level of series 6", levels(), false, 6, 4, 0, 0},
      {"a missing record ends its series", gap, true, 1, 1, 2, 0},
      {"the level after the gap goes on", gap, true, 1, 3, 1, 4},
      {"no current level", levels(), true, kNone, kNone, 0, 0},
      {"no current level, series 6 on", levels(), false, kNone, kNone, 0, 0},
      {"a position past the records", levels(), true, 9, 9, 0, 0},
      {"no records at all", {}, true, 2, 1, 0, 0},
      {"a completed next level is still the next", levels({"2_4", "3_0"}), true, 2, 3, 2, 4},
      {"a completed series' end leads on all the same", levels({"2_4", "3_0"}), true, 2, 4, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    t.g().levelsData = c.records;
    t.g().is_winter_disabled = c.winterOff;
    EXPECT_EQ(scGetNextLevelSeria(t.game(), c.series, c.index), c.nextSeries);
    EXPECT_EQ(scGetNextLevelIndex(t.game(), c.series, c.index), c.nextIndex);
    // Without arguments: after the current level, which stays where it is.
    t.g().levelSeria = c.series;
    t.g().levelIndex = c.index;
    EXPECT_EQ(scGetNextLevelSeria(t.game()), c.nextSeries);
    EXPECT_EQ(scGetNextLevelIndex(t.game()), c.nextIndex);
    EXPECT_EQ(t.g().levelSeria, c.series);
    EXPECT_EQ(t.g().levelIndex, c.index);
    EXPECT_EQ(t.g().levelsData, c.records);
  }
}

// The order follows the keys of the level file as read: a key written twice counts once, a
// record whose own index repeats another's stands at its key, a gap ends the series.
TEST(LevelOrder, LevelFileWithARepeatedIndexAndAGap) {
  TestGame t;
  const char* file = R"({
    "0_0": {"index": 0, "series": 0}, "0_1": {"index": 1, "series": 0},
    "0_1": {"index": 1, "series": 0, "name": "written twice"},
    "0_2": {"index": 1, "series": 0},
    "0_4": {"index": 4, "series": 0},
    "1_0": {"index": 0, "series": 1}, "1_1": {"index": 0, "series": "1"}
  })";
  ASSERT_TRUE(t->files().writeText(kLevelFile, file));
  t.g().levelsData = readLevels(t.game());
  ASSERT_EQ(t.g().levelsData.size(), 6u);
  struct Step {
    int series, index, nextSeries, nextIndex;
  };
  const Step steps[] = {{0, 0, 0, 1}, {0, 1, 0, 2}, {0, 2, 1, 0},
                        {0, 4, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(levelKey(s.series, s.index));
    EXPECT_EQ(scGetNextLevelSeria(t.game(), s.series, s.index), s.nextSeries);
    EXPECT_EQ(scGetNextLevelIndex(t.game(), s.series, s.index), s.nextIndex);
  }
}
