#pragma once
// The shop's three-hour periods: the sale offer's period, the gift's cooldown and the main menu's
// first sale period all end at a full local date-time of the game clock. The time left is the
// end minus now; from 0:00:00 up to 3:59:59 the period counts on (a clock put back a little keeps
// it running), anything else means it is over.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace countdown {

inline constexpr int kPeriodHours = 3;

// A time left as the timers show it.
struct Span {
  int hours = 0, minutes = 0, seconds = 0;
  bool operator==(const Span&) const = default;

  static Span fromSeconds(long long total);
  long long totalSeconds() const { return hours * 3600LL + minutes * 60LL + seconds; }
  // Takes one second off, borrowing 59 from the next field; false when the hours fall below 0
  // (the period has just run out; the fields are then -1:59:59).
  bool tick();
};

inline constexpr Span kFullPeriod{kPeriodHours, 0, 0};

// Whole seconds from now to end (negative once passed), rounded to the nearest second.
long long secondsLeft(double end, double now);
// The time left when it lies in 0:00:00 .. 3:59:59, else nothing (the period is over).
std::optional<Span> timeLeft(double end, double now);
// now + left as a date-time.
double endAfter(double now, const Span& left);

// Two digits, a leading "0" below 10; larger numbers as they are.
std::string get_time_res(int n);
// "HH:MM:SS" of a time left.
std::string formatSpan(const Span& s);

// The sale period's target map: "year", "month", "day", "hour", "min", "sec" of the end.
nlohmann::json saleTargetMap(double end);
// The end held by a sale target map; nothing when a key is missing, holds a non-integer or the
// fields do not form a real date and time.
std::optional<double> saleTargetEnd(const nlohmann::json& map);

// The gift cooldown's map: "day" (of the month), "hour" (0-23), "min", "sec" of the end.
nlohmann::json giftEndMap(double end);
// The end a gift map stands for, seen from now: today when its day is today's day of the month,
// tomorrow when it is tomorrow's, else nothing (over). Nothing too for a missing key, a
// non-integer or a time of day out of range.
std::optional<double> giftEnd(const nlohmann::json& map, double now);

}  // namespace countdown
