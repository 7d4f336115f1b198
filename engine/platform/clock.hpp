#pragma once
// Dates as the engine's date-time numbers: a double counting days since 1899-12-30 00:00,
// the fraction being the time of day (0.5 = noon). Day 0 is a Saturday. A date-time number is
// a wall-clock reading with no zone: the arithmetic below is the same on every machine, and the
// system clock reads the player's local time, so calendar days are the player's days.
// Dates before the epoch are negative; the day is always floor(dt) and the time of day the
// non-negative rest, so -0.25 is 1899-12-29 18:00.

#include <cstdint>

namespace engine {

struct DateParts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool operator==(const DateParts&) const = default;
};

constexpr double kSecondsPerDay = 86400.0;
// Date-time number of 1970-01-01 00:00 (the Unix epoch).
constexpr double kUnixEpochDate = 25569.0;

bool dateIsLeapYear(int year);
int dateDaysInMonth(int year, int month);  // 0 for a month outside 1..12
// True when the fields form a real date and time: year 1..9999, month 1..12, day within the
// month, hour 0..23, minute 0..59, second 0..59.
bool dateValid(int y, int mo, int d, int h, int mi, int s);
// The date-time number of a validated date; an invalid one gives NaN (check with std::isnan).
double dateCreate(int y, int mo, int d, int h = 0, int mi = 0, int s = 0);
// Fields of dt, rounded to the nearest second. NaN or infinite -> all fields zero.
DateParts dateParts(double dt);
// -1, 0 or 1 comparing only the calendar day of a and b.
int dateCompareDate(double a, double b);
// -1, 0 or 1 comparing date and time, to the second.
int dateCompareDateTime(double a, double b);
double dateIncSecond(double dt, double secs);
double dateIncDay(double dt, double days);
// Seconds between a and b, fraction included, never negative (order does not matter).
double dateSecondSpan(double a, double b);
// Whole-day count between the calendar days of a and b, never negative.
int dateDaySpan(double a, double b);
// 0 = Sunday .. 6 = Saturday.
int dateWeekday(double dt);
// Midnight of dt's day.
double dateDateOf(double dt);
double dateFromUnixSeconds(double unixSeconds);
double dateToUnixSeconds(double dt);

class Clock {
public:
  virtual ~Clock();
  virtual double now() const = 0;  // date-time number
};

// The machine's clock in its local time zone (the TZ setting), summer time included.
class SystemClock : public Clock {
public:
  double now() const override;
};

// A clock that only moves when told to: tests and scripted runs.
class FixedClock : public Clock {
public:
  explicit FixedClock(double t) : t_(t) {}
  double now() const override { return t_; }
  void set(double t) { t_ = t; }
  void advanceSeconds(double secs) { t_ = dateIncSecond(t_, secs); }

private:
  double t_;
};

}  // namespace engine
