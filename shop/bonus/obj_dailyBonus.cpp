#include "shop/bonus/obj_dailyBonus.hpp"

#include <cmath>
#include <string>

#include "engine/data/protected_map.hpp"
#include "engine/platform/clock.hpp"
#include "frame/coins/add_fly_money.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/utils/dlog.hpp"
#include "levels/prize/oDrpPrizeController.hpp"

namespace {

bool isNumber(const nlohmann::json& map, const char* key) {
  return map.contains(key) && map[key].is_number();
}

// A whole number from lo to hi.
bool inRange(const nlohmann::json& map, const char* key, double lo, double hi) {
  if (!isNumber(map, key)) return false;
  const double v = map[key].get<double>();
  return v >= lo && v <= hi && v == std::floor(v);
}

// What is wrong with a saved date, or empty when it is sound. A missing "day" is sound (the day
// rule is skipped); a date no take could have written is not.
std::string dateDamage(const nlohmann::json& saved) {
  if (saved.contains("day") && !inRange(saved, "day", 1, 31)) return "a day that is none";
  if (!inRange(saved, "month", 1, 12)) return "a month that is none";
  if (!inRange(saved, "year", 1, 99999)) return "a year that is none";
  return "";
}

}  // namespace

void obj_dailyBonus::onActivated() {
  debugLog(game(), "Here");
  if (!isNewDay()) return;
  debugLog(game(), "is New Day");
  const engine::RoomDef& room = game().roomDef(game().room());
  game()
      .create<obj_dailyBonusWindow>(room.width / 2.0f, room.height / 2.0f, kDailyWindowDepth)
      .onWindowActivated();
}

bool obj_dailyBonus::isNewDay() {
  // The very first run keeps the bonus for the prize screen after the first level.
  if (mapNumber(g().setting, "run", 0) == 1) return game().roomName() == "rMgDressupPrize";

  // A file that cannot be read (kept aside by the loader), or one that holds no date, counts as
  // no file: a new day, and the take writes a sound one. One that cannot be kept aside stays as
  // it is and gives no bonus: its take could not be saved, so it would come back at every start.
  engine::ProtectedMap::Status status = engine::ProtectedMap::Status::Missing;
  const auto saved = loadMapFile(game(), kBonusDateFile, &status);
  if (status == engine::ProtectedMap::Status::Blocked) return false;
  if (!saved) return true;
  if (const std::string damage = dateDamage(*saved); !damage.empty()) {
    // Kept as "<file>.bad", the file itself goes: it is reported once and reads as none.
    return putDamagedFileAside(game(), kBonusDateFile, damage);
  }

  // Each field on its own: every later date answers true, the same date false; a clock set back
  // can answer either way. A saved date without a day skips the day rule.
  const nlohmann::json today = getCurrentDay();
  if (isNumber(*saved, "day") && (*saved)["day"].get<double>() < today["day"].get<double>())
    return true;
  if ((*saved)["month"].get<double>() < today["month"].get<double>()) return true;
  if ((*saved)["year"].get<double>() < today["year"].get<double>()) return true;
  return false;
}

nlohmann::json obj_dailyBonus::getCurrentDay() {
  const engine::DateParts now = engine::dateParts(game().clock().now());
  return {{"day", now.day}, {"month", now.month}, {"year", now.year}};
}

void obj_dailyBonus::saveCurrentDay() {
  const nlohmann::json day = getCurrentDay();
  reportUnsaved(game(), saveMapFile(game(), kBonusDateFile, day), kBonusDateFile);
  debugLog(game(), day.dump());
}

void obj_dailyBonus::giveTheReward() {
  if (g().isBonusGiven) return;
  saveCurrentDay();
  add_fly_money(game(), 10, 1, x, y, 40, 40, false, depth());
  g().isBonusGiven = true;
  add_fly_money(game(), 10, 5, x, y, 40, 40, false, depth());
  game().forEach<oDrpPrizeController>(
      [](oDrpPrizeController& prize) { prize.alarm[8] = kPrizeScreenWaitFrames; });
  alarm[0] = kBonusCloseFrames;
}

void obj_dailyBonus::onAlarm(int index) {
  if (index != 0) return;
  game().forEach<obj_dailyBonusWindow>([](obj_dailyBonusWindow& w) { w.destroy(); });
}

obj_dailyBonus& offerDailyBonus(Game& game) {
  const float half = game.roomDef(game.room()).width / 2.0f;
  obj_dailyBonus& bonus = game.create<obj_dailyBonus>(half, half, 0);
  bonus.onActivated();
  return bonus;
}

void takeDailyBonus(Game& game) {
  game.forEach<obj_dailyBonus>([](obj_dailyBonus& b) { b.giveTheReward(); });
}
