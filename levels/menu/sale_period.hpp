#pragma once
// The menu's part of the shop's 3-hour sale period: the first menu visit ever starts the first
// period; every later visit marks the shop button "new" once the saved period has run out.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/clock.hpp"

class Game;

// The end of the current sale period: "year", "month", "day", "hour", "min", "sec".
inline constexpr std::string_view kThingsTimerTargetFile = "SavedData/thingsTimerTarget.json";
inline constexpr int kSalePeriodHours = 3;

// A time of day difference, field by field.
struct SaleSpan {
  int hours = 0, minutes = 0, seconds = 0;
  // Between 0:00:00 and 3:59:59.
  bool valid() const { return hours >= 0 && hours <= kSalePeriodHours; }
};

// target - now by seconds, minutes and hours, each field borrowing from the next (the dates are
// not compared).
SaleSpan saleSpan(const nlohmann::json& target, const engine::DateParts& now);
// now + span as a target map: seconds and minutes carry, an hour past 23 wraps to the same day.
nlohmann::json saleTarget(const engine::DateParts& now, const SaleSpan& span);

// The menu controller's step at its creation.
void menuSalePeriod(Game& game);
