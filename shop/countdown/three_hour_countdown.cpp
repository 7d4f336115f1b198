/*
 * Converts between end dates, the time left until them and the JSON maps that store them. The time
 * left is derived from the end and now, so a period goes on while nothing is running. The map
 * readers check each field before they build a date and return nothing when a check fails.
 */
#include "shop/countdown/three_hour_countdown.hpp"

#include <cmath>

#include "engine/platform/clock.hpp"

namespace countdown {

namespace {

// The integer under key, when it is one (a whole-valued real from an older writer counts too).
std::optional<long long> integerField(const nlohmann::json& map, const char* key) {
  if (!map.is_object()) return std::nullopt;
  const auto it = map.find(key);
  if (it == map.end() || !it->is_number()) return std::nullopt;
  if (it->is_number_integer()) return it->get<long long>();
  const double v = it->get<double>();
  // A real such as 5.0 passes and 5.5 does not; the size limit keeps the cast to long long in
  // range.
  if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e12) return std::nullopt;
  return static_cast<long long>(v);
}

}  // namespace

Span Span::fromSeconds(long long total) {
  Span s;
  s.hours = static_cast<int>(total / 3600);
  // For 5025 seconds this gives 1:23:45, as 5025 / 60 is 83 and 83 % 60 is 23.
  s.minutes = static_cast<int>((total / 60) % 60);
  s.seconds = static_cast<int>(total % 60);
  return s;
}

bool Span::tick() {
  // 1:00:00 becomes 0:59:59, and 0:00:00 still counts as time left until the next tick.
  if (--seconds < 0) {
    seconds = 59;
    if (--minutes < 0) {
      minutes = 59;
      --hours;
    }
  }
  return hours >= 0;
}

long long secondsLeft(double end, double now) {
  // Dates are fractions of a day, so a difference can come out as 10799.9999 seconds; rounding
  // keeps it at 10800.
  return std::llround((end - now) * engine::kSecondsPerDay);
}

std::optional<Span> timeLeft(double end, double now) {
  if (!std::isfinite(end) || !std::isfinite(now)) return std::nullopt;
  const long long left = secondsLeft(end, now);
  // The upper bound is 3 * 3600 + 3599 = 14399 seconds, which is 3:59:59.
  if (left < 0 || left > kPeriodHours * 3600LL + 3599) return std::nullopt;
  return Span::fromSeconds(left);
}

double endAfter(double now, const Span& left) {
  return engine::dateIncSecond(now, static_cast<double>(left.totalSeconds()));
}

std::string get_time_res(int n) {
  return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

std::string formatSpan(const Span& s) {
  return get_time_res(s.hours) + ":" + get_time_res(s.minutes) + ":" + get_time_res(s.seconds);
}

nlohmann::json saleTargetMap(double end) {
  const engine::DateParts p = engine::dateParts(end);
  return {{"year", p.year}, {"month", p.month}, {"day", p.day},
          {"hour", p.hour}, {"min", p.minute},  {"sec", p.second}};
}

std::optional<double> saleTargetEnd(const nlohmann::json& map) {
  long long f[6];
  const char* keys[6] = {"year", "month", "day", "hour", "min", "sec"};
  for (int i = 0; i < 6; ++i) {
    const auto v = integerField(map, keys[i]);
    // The bound is checked before the fields are narrowed to int below.
    if (!v || *v < -1000000 || *v > 1000000) return std::nullopt;
    f[i] = *v;
  }
  if (!engine::dateValid(int(f[0]), int(f[1]), int(f[2]), int(f[3]), int(f[4]), int(f[5])))
    return std::nullopt;
  return engine::dateCreate(int(f[0]), int(f[1]), int(f[2]), int(f[3]), int(f[4]), int(f[5]));
}

nlohmann::json giftEndMap(double end) {
  const engine::DateParts p = engine::dateParts(end);
  return {{"hour", p.hour}, {"min", p.minute}, {"sec", p.second}, {"day", p.day}};
}

std::optional<double> giftEnd(const nlohmann::json& map, double now) {
  const auto day = integerField(map, "day"), hour = integerField(map, "hour"),
             min = integerField(map, "min"), sec = integerField(map, "sec");
  if (!day || !hour || !min || !sec) return std::nullopt;
  if (*hour < 0 || *hour > 23 || *min < 0 || *min > 59 || *sec < 0 || *sec > 59)
    return std::nullopt;
  const double today = engine::dateDateOf(now);
  const double timeOfDay = (*hour * 3600.0 + *min * 60.0 + *sec) / engine::kSecondsPerDay;
  // The map has no month, so the day number is matched against two dates. Seen from the 31st at
  // 23:00, day 1 with 2:00 is tomorrow at 2:00. An end earlier today is still returned, and
  // timeLeft then rejects it.
  for (double date : {today, engine::dateIncDay(today, 1)}) {
    if (engine::dateParts(date).day == *day) return date + timeOfDay;
  }
  return std::nullopt;
}

}  // namespace countdown
