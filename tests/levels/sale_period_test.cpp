// The menu's part of the shop's sale period, run by each entry of the menu: the first visit ever
// starts a period (3 hours, or what is left of a saved one of the same day) and marks the shop
// button; later visits mark it once the saved period has run out.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/protected_map.hpp"
#include "frame/settings/get_setting.hpp"
#include "levels/menu/sale_period.hpp"
#include "menu_fixture.hpp"

using namespace menu_test;

namespace {

nlohmann::json at(int day, int hour, int min, int sec) {
  return {{"year", 2026}, {"month", 6}, {"day", day}, {"hour", hour}, {"min", min}, {"sec", sec}};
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
      {"first, no file, late evening", true, 22, 30, 0, std::nullopt, at(15, 1, 30, 0), true, true},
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

// The difference is taken field by field and never looks at the date: only the hours decide.
TEST(MenuSalePeriod, SpanAndTarget) {
  const engine::DateParts now{2026, 6, 15, 23, 59, 30};
  const SaleSpan span = saleSpan(at(15, 0, 0, 10), now);
  EXPECT_EQ(span.hours, -24);
  EXPECT_EQ(span.minutes, 0);
  EXPECT_EQ(span.seconds, 40);
  EXPECT_FALSE(span.valid());
  // 23:59:30 + 3:00:45: seconds and minutes carry, the hour wraps, the date stays.
  EXPECT_EQ(saleTarget(now, {3, 0, 45}), at(15, 3, 0, 15));
}
