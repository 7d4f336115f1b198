// The menu's part of the shop's sale period, run by each entry of the menu: the first visit ever
// starts a period (3 hours, or what is left of a saved one still running) and marks the shop
// button; later visits mark it once the saved period has run out. A period ends at a full
// date-time: one ending after midnight keeps the next day's date.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/protected_map.hpp"
#include "frame/settings/get_setting.hpp"
#include "levels/menu/sale_period.hpp"
#include "menu_fixture.hpp"

using namespace menu_test;

namespace {

nlohmann::json at(int day, int hour, int min, int sec, int month = 6) {
  return {{"year", 2026}, {"month", month}, {"day", day}, {"hour", hour}, {"min", min}, {"sec", sec}};
}

}  // namespace

TEST(MenuSalePeriod, FirstAndLaterVisits) {
  struct Case {
    const char* what;
    bool firstVisit;
    int hour, min, sec;                     // now, on 2026-06-15
    std::optional<nlohmann::json> saved;    // the target file before
    std::optional<nlohmann::json> target;   // the target file after (nullopt: none written)
    bool mark;
    bool settingsSaved;
  };
  const Case cases[] = {
      {"first, no file, late evening", true, 22, 30, 0, std::nullopt, at(16, 1, 30, 0), true, true},
      {"first, saved at 22:00 for 01:00 tomorrow", true, 23, 50, 0, at(16, 1, 0, 0), at(16, 1, 0, 0), true, true},
      {"first, same day of another month", true, 12, 0, 0, at(15, 13, 0, 0, 7), at(15, 15, 0, 0), true, true},
      {"first, a key missing", true, 12, 0, 0, nlohmann::json{{"year", 2026}, {"month", 6}, {"day", 15}, {"hour", 13}, {"min", 0}}, at(15, 15, 0, 0), true, true},
      {"first, same day 1:20:00 ahead", true, 12, 0, 0, at(15, 13, 20, 0), at(15, 13, 20, 0), true, true},
      {"first, same day 3:59:59 ahead", true, 12, 0, 1, at(15, 16, 0, 0), at(15, 16, 0, 0), true, true},
      {"first, another day", true, 12, 0, 0, at(14, 13, 20, 0), at(15, 15, 0, 0), true, true},
      {"first, same day 4:00:00 ahead", true, 12, 0, 0, at(15, 16, 0, 0), at(15, 15, 0, 0), true, true},
      {"first, same day passed", true, 12, 40, 50, at(15, 12, 40, 49), at(15, 15, 40, 50), true, true},
      {"later, another day", false, 12, 0, 0, at(16, 13, 0, 0), at(16, 13, 0, 0), true, true},
      {"later, one second past", false, 12, 0, 0, at(15, 11, 59, 59), at(15, 11, 59, 59), true, true},
      {"later, 4:00:00 ahead", false, 12, 0, 0, at(15, 16, 0, 0), at(15, 16, 0, 0), true, true},
      {"later, 3:59:59 ahead", false, 12, 0, 0, at(15, 15, 59, 59), at(15, 15, 59, 59), false, true},
      {"later, 0:00:00 ahead", false, 12, 0, 0, at(15, 12, 0, 0), at(15, 12, 0, 0), false, true},
      {"later, ends after midnight", false, 23, 50, 0, at(16, 1, 0, 0), at(16, 1, 0, 0), false, true},
      {"later, the old same-day stamp of 01:00", false, 23, 50, 0, at(15, 1, 0, 0), at(15, 1, 0, 0), true, true},
      {"later, same day of another month", false, 12, 0, 0, at(15, 13, 0, 0, 7), at(15, 13, 0, 0, 7), true, true},
      // A saved end that is none: over, and the file kept aside as "<file>.bad".
      {"later, a non-integer hour", false, 12, 0, 0,
       nlohmann::json{{"year", 2026}, {"month", 6}, {"day", 15}, {"hour", "13"}, {"min", 0}, {"sec", 0}},
       std::nullopt, true, true},
      // Last: it saves no settings, which the cases before remove and expect back.
      {"later, no file", false, 12, 0, 0, std::nullopt, std::nullopt, false, false},
  };
  MenuWorld w;
  engine::Files& files = w.game().files();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    w.t.clock().set(engine::dateCreate(2026, 6, 15, k.hour, k.min, k.sec));
    Globals& g = w.g();
    g.setting["shopInitTimer"] = !k.firstVisit;
    g.setting["mark_btn_shop"] = false;
    g.mark_btn_shop = false;
    files.remove(std::string(kThingsTimerTargetFile));
    if (k.saved) {
      ASSERT_TRUE(engine::ProtectedMap::save(files, kThingsTimerTargetFile, *k.saved));
    }
    ASSERT_TRUE(files.remove(std::string(kSettingFile)));

    w.enter(0);
    EXPECT_EQ(engine::ProtectedMap::load(files, kThingsTimerTargetFile), k.target);
    EXPECT_EQ(g.mark_btn_shop, k.mark);
    const auto setting = engine::ProtectedMap::load(files, kSettingFile);
    ASSERT_EQ(setting.has_value(), k.settingsSaved);
    if (!setting) continue;
    EXPECT_EQ((*setting)["shopInitTimer"], true);
    EXPECT_EQ((*setting)["mark_btn_shop"], k.mark);
  }
}

// After midnight the first visit's period runs on into the next day: the saved end carries the
// end's own date, and an early-morning visit finds the rest of the period.
TEST(MenuSalePeriod, APeriodStartedLateRunsPastMidnight) {
  MenuWorld w;
  engine::Files& files = w.game().files();
  Globals& g = w.g();
  files.remove(std::string(kThingsTimerTargetFile));
  g.setting["shopInitTimer"] = false;
  w.t.clock().set(engine::dateCreate(2026, 6, 30, 23, 59, 30));
  w.enter(0);
  EXPECT_EQ(engine::ProtectedMap::load(files, kThingsTimerTargetFile), at(1, 2, 59, 30, 7));
  for (const auto& [hour, mark] : {std::pair{2, false}, std::pair{3, true}}) {
    g.mark_btn_shop = false;
    w.t.clock().set(engine::dateCreate(2026, 7, 1, hour, 0, 0));
    w.enter(0);
    EXPECT_EQ(g.mark_btn_shop, mark) << hour;
  }
}
