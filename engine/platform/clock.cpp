/*
 * Converts between calendar fields, Unix time and date-time numbers. The calendar functions work
 * in whole days from 1970 and are shifted to the 1899 epoch by kEpochFromUnixDays. Splitting and
 * comparing first round to whole seconds and then floor to days, so they agree on which day a
 * value belongs to.
 */
#include "engine/platform/clock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day at the very end, so January and February
  // belong to the year before. 1970-01-01 becomes year 1969 with era 4, yoe 369, doy 306 and doe
  // 135080; 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t y;
  unsigned m, d;
};

// The inverse of daysFromCivil(): it finds the 400-year era, the year within it, then the month
// counted from March.
constexpr Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days so that dividing by 365 gives the year; the era's last day, 146096,
  // becomes 145999 and yields 399, not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2), m, d};
}

constexpr std::int64_t kEpochFromUnixDays = daysFromCivil(1899, 12, 30);  // -25569
// Stops the build if the header's epoch constant and the calendar arithmetic disagree.
static_assert(-kEpochFromUnixDays == static_cast<std::int64_t>(kUnixEpochDate));

// Whole seconds since the epoch, rounded to the nearest second.
std::int64_t totalSeconds(double dt) { return std::llround(dt * kSecondsPerDay); }

// Plain division truncates toward zero, which would put times before the epoch on the wrong day.
// For -21600 seconds the quotient 0 becomes -1, leaving 64800 seconds, or 18:00.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t dayNumber(double dt) { return floorDiv(totalSeconds(dt), 86400); }

int sign(std::int64_t v) { return (v > 0) - (v < 0); }

// The bound keeps the seconds within 64 bits and the year within an int.
bool usable(double dt) { return std::isfinite(dt) && std::fabs(dt) < 1e8; }

}  // namespace

bool dateIsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int dateDaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && dateIsLeapYear(year) ? 29 : kDays[month - 1];
}

bool dateValid(int y, int mo, int d, int h, int mi, int s) {
  return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= dateDaysInMonth(y, mo) && h >= 0 &&
         h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
}

double dateCreate(int y, int mo, int d, int h, int mi, int s) {
  // Must come before the casts to unsigned below, which rely on a positive month and day.
  if (!dateValid(y, mo, d, h, mi, s)) return std::nan("");
  std::int64_t days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) - kEpochFromUnixDays;
  return static_cast<double>(days) + (h * 3600 + mi * 60 + s) / kSecondsPerDay;
}

DateParts dateParts(double dt) {
  if (!usable(dt)) return {};
  // Rounding before the split lets 23:59:59.6 carry over to midnight of the next day instead of
  // giving a second of 60.
  std::int64_t secs = totalSeconds(dt);
  std::int64_t days = floorDiv(secs, 86400);
  std::int64_t rest = secs - days * 86400;
  Civil c = civilFromDays(days + kEpochFromUnixDays);
  return {static_cast<int>(c.y), static_cast<int>(c.m), static_cast<int>(c.d), static_cast<int>(rest / 3600),
          static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

int dateCompareDate(double a, double b) {
  // Values that cannot be rounded are compared as they are. NaN is neither less nor greater, so it
  // compares equal to anything.
  if (!usable(a) || !usable(b)) return a < b ? -1 : (a > b ? 1 : 0);
  return sign(dayNumber(a) - dayNumber(b));
}

int dateCompareDateTime(double a, double b) {
  if (!usable(a) || !usable(b)) return a < b ? -1 : (a > b ? 1 : 0);
  return sign(totalSeconds(a) - totalSeconds(b));
}

double dateIncSecond(double dt, double secs) { return dt + secs / kSecondsPerDay; }
double dateIncDay(double dt, double days) { return dt + days; }

double dateSecondSpan(double a, double b) { return std::fabs(b - a) * kSecondsPerDay; }

// Counts midnights crossed rather than elapsed time: 23:59 to 00:01 the next day is 1.
int dateDaySpan(double a, double b) {
  if (!usable(a) || !usable(b)) return 0;
  std::int64_t d = dayNumber(b) - dayNumber(a);
  return static_cast<int>(d < 0 ? -d : d);
}

int dateWeekday(double dt) {
  if (!usable(dt)) return 0;
  // Day 0 (1899-12-30) was a Saturday.
  return static_cast<int>(((dayNumber(dt) + 6) % 7 + 7) % 7);
}

double dateDateOf(double dt) {
  if (!usable(dt)) return dt;
  return static_cast<double>(dayNumber(dt));
}

double dateFromUnixSeconds(double unixSeconds) { return kUnixEpochDate + unixSeconds / kSecondsPerDay; }
double dateToUnixSeconds(double dt) { return (dt - kUnixEpochDate) * kSecondsPerDay; }

Clock::~Clock() = default;

double SystemClock::now() const {
  using namespace std::chrono;
  const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // The zone's offset from UTC at this moment.
  const std::time_t secs = static_cast<std::time_t>(us / 1000000);
  std::tm local{};
  // tm_gmtoff is in seconds east of UTC, so 7200 turns 12:00 UTC into 14:00. If the conversion
  // fails, the offset is 0 and the reading is UTC.
  const long offset = ::localtime_r(&secs, &local) ? local.tm_gmtoff : 0;
  return dateFromUnixSeconds(static_cast<double>(us) / 1e6 + static_cast<double>(offset));
}

}  // namespace engine
