#pragma once
// The daily bonus's tests: a launch of the whole game into its main menu on a given day, as the
// launch count of the settings file and a saved balance make it.
#include <gtest/gtest.h>

#include "engine/data/protected_map.hpp"
#include "engine/platform/clock.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/settings/get_setting.hpp"
#include "levels/menu/oMenuController.hpp"
#include "support/harness.hpp"

namespace bonus_test {

using testing_support::HarnessOptions;
using testing_support::TestGame;

struct Date {
  int year, month, day;
};
constexpr Date kJune15{2026, 6, 15};

inline HarnessOptions onDay(Date d, HarnessOptions o = {}) {
  o.clockStart = engine::dateCreate(d.year, d.month, d.day, 12, 0, 0);
  return o;
}

inline nlohmann::json dateMap(Date d) { return {{"day", d.day}, {"month", d.month}, {"year", d.year}}; }

inline bool settled(TestGame& t) {
  return t->roomName() == "rm_menu" && !t->exists<obj_free_res>() && !t->exists<obj_swap_room>();
}

// A launch of the game into its main menu: the launch count it is (the settings file the launch
// before left, with its language), a saved balance of 100; returns once the menu is built and the
// way in is over.
inline void launchToMenu(TestGame& t, int run, const char* lang = "en") {
  if (run > 1) {
    nlohmann::json setting = defaultSettingMap();
    setting["lang"] = lang;
    setting["run"] = run - 1;
    ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kSettingFile, setting));
  }
  ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kCoinFile, {{"amount", 100}}));
  t.start();
  ASSERT_TRUE(t.stepUntil([&] { return settled(t) && t->exists<oMenuController>(); }, 2000));
  t.step(3);
  ASSERT_EQ(mapNumber(t.g().setting, "run", 0), run);
}

}  // namespace bonus_test
