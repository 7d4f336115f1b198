/*
 * Checks the engine's date arithmetic and its clocks. A date is one double: whole days since
 * 1899-12-30, with the time of day as the fraction. The first tests convert between calendar
 * fields and that number, then shift, compare and measure numbers built the same way. The clock
 * tests read now() in the same unit, so a clock's result goes straight into the date functions.
 * The time zone test changes the process-wide TZ variable, so it relies on no other thread using
 * local time meanwhile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/platform/clock.hpp"

namespace {

using engine::dateCreate;
using engine::DateParts;

TEST(Dates, CreateAndPartsTable) {
  const struct {
    DateParts parts;
    double number;
    int weekday;  // 0 = Sunday
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0, 6},
      {{1900, 1, 1, 0, 0, 0}, 2.0, 1},
      {{1900, 3, 1, 0, 0, 0}, 61.0, 4},  // 1900 is not a leap year
      {{1970, 1, 1, 0, 0, 0}, 25569.0, 4},
      {{2000, 2, 29, 12, 0, 0}, 36585.5, 2},
      {{2024, 1, 1, 6, 0, 0}, 45292.25, 1},
      {{2024, 12, 31, 23, 59, 59}, 45657.0 + 86399.0 / 86400.0, 2},
      {{1899, 12, 29, 18, 0, 0}, -0.25, 5},
      {{1, 1, 1, 0, 0, 0}, -693593.0, 1},
  };
  // Each row is checked in both directions. The scale stays linear below zero: 1899-12-29 18:00 is
  // day -1 plus 0.75, which gives -0.25, and its weekday is still that of the 29th.
  for (const auto& c : cases) {
    const DateParts& p = c.parts;
    SCOPED_TRACE(testing::Message() << p.year << "-" << p.month << "-" << p.day);
    EXPECT_DOUBLE_EQ(dateCreate(p.year, p.month, p.day, p.hour, p.minute, p.second), c.number);
    EXPECT_EQ(engine::dateParts(c.number), p);
    EXPECT_EQ(engine::dateWeekday(c.number), c.weekday);
  }

  // Each row breaks one field, and the answer is NaN instead of a date rolled over into the next
  // month or day. Years run from 1 to 9999, and second 60 is refused.
  const int invalid[][6] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2000, 13, 1, 0, 0, 0},
                            {2000, 0, 1, 0, 0, 0},  {2000, 4, 31, 0, 0, 0}, {2000, 1, 0, 0, 0, 0},
                            {2000, 1, 1, 24, 0, 0}, {2000, 1, 1, 0, 60, 0}, {2000, 1, 1, 0, 0, 60},
                            {2000, 1, 1, -1, 0, 0}, {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}};
  for (const auto& d : invalid)
    EXPECT_TRUE(std::isnan(dateCreate(d[0], d[1], d[2], d[3], d[4], d[5]))) << d[0] << "-" << d[1] << "-" << d[2];
  EXPECT_FALSE(std::isnan(dateCreate(2000, 2, 29)));
  // NaN, the result for an invalid date, turns into value-initialised parts, so it can be passed
  // on without a check first.
  EXPECT_EQ(engine::dateParts(std::nan("")), DateParts{});
}

TEST(Dates, ArithmeticAndComparison) {
  const double lastSecond = dateCreate(2024, 12, 31, 23, 59, 59);
  // Parts round to the nearest second, so float noise never shows as 23:59:59 of the wrong day.
  EXPECT_EQ(engine::dateParts(engine::dateIncSecond(lastSecond, 0.4)), (DateParts{2024, 12, 31, 23, 59, 59}));
  // One second is 1/86400 of a day, which a double can't hold exactly. The sum may land just
  // beside 45658, and rounding to whole seconds still gives midnight.
  EXPECT_EQ(engine::dateParts(engine::dateIncSecond(lastSecond, 1)), (DateParts{2025, 1, 1, 0, 0, 0}));
  EXPECT_EQ(engine::dateParts(engine::dateIncSecond(dateCreate(2024, 2, 28, 12, 0, 0), 86400)),
            (DateParts{2024, 2, 29, 12, 0, 0}));
  EXPECT_EQ(engine::dateParts(engine::dateIncSecond(dateCreate(2023, 2, 28, 12, 0, 0), 86400)),
            (DateParts{2023, 3, 1, 12, 0, 0}));
  EXPECT_EQ(engine::dateParts(engine::dateIncSecond(dateCreate(2024, 3, 1), -1)), (DateParts{2024, 2, 29, 23, 59, 59}));

  const double morning = dateCreate(2024, 5, 10, 0, 0, 1), evening = dateCreate(2024, 5, 10, 23, 59, 59);
  const double nextDay = dateCreate(2024, 5, 11, 0, 0, 0);
  EXPECT_EQ(engine::dateCompareDate(morning, evening), 0);
  EXPECT_EQ(engine::dateCompareDate(evening, nextDay), -1);
  EXPECT_EQ(engine::dateCompareDate(nextDay, evening), 1);
  // 23:59:59.6 rounds to midnight before the time is dropped. Cutting off the fraction first would
  // leave May 10 and return -1.
  EXPECT_EQ(engine::dateCompareDate(engine::dateIncSecond(evening, 0.6), nextDay), 0);  // rounds into the next day
  EXPECT_EQ(engine::dateCompareDateTime(morning, evening), -1);
  EXPECT_EQ(engine::dateDateOf(evening), dateCreate(2024, 5, 10));

  // Near 45000 neighbouring doubles lie about 7e-12 days apart, or 6e-7 seconds, so an exact
  // comparison could fail.
  EXPECT_NEAR(engine::dateSecondSpan(evening, nextDay), 1.0, 1e-6);
  EXPECT_NEAR(engine::dateSecondSpan(nextDay, evening), 1.0, 1e-6);  // never negative
  EXPECT_NEAR(engine::dateSecondSpan(dateCreate(2024, 2, 28), dateCreate(2024, 3, 1)), 2 * 86400.0, 1e-6);
  EXPECT_NEAR(engine::dateSecondSpan(dateCreate(2023, 2, 28), dateCreate(2023, 3, 1)), 86400.0, 1e-6);
  EXPECT_NEAR(engine::dateSecondSpan(dateCreate(2023, 1, 1), dateCreate(2024, 1, 1)), 365 * 86400.0, 1e-4);
  EXPECT_NEAR(engine::dateSecondSpan(dateCreate(2024, 1, 1), dateCreate(2025, 1, 1)), 366 * 86400.0, 1e-4);
  // Counts calendar days, not elapsed 24-hour periods: these two moments are one second apart and
  // still give 1.
  EXPECT_EQ(engine::dateDaySpan(evening, nextDay), 1);
  EXPECT_EQ(engine::dateDaySpan(dateCreate(2025, 1, 1), dateCreate(2024, 1, 1)), 366);

  EXPECT_EQ(engine::dateFromUnixSeconds(0), 25569.0);
  // 1704067200 / 86400 is 19723 days, and adding 25569 gives 45292, the number for 2024-01-01 in
  // the table above.
  EXPECT_DOUBLE_EQ(engine::dateFromUnixSeconds(1704067200), dateCreate(2024, 1, 1));
}

TEST(Clocks, FixedClockMovesOnlyWhenToldAndSystemClockIsNow) {
  engine::FixedClock clock(dateCreate(2024, 6, 1, 10, 0, 0));
  const engine::Clock& asClock = clock;
  EXPECT_EQ(asClock.now(), dateCreate(2024, 6, 1, 10, 0, 0));
  clock.advanceSeconds(90);
  EXPECT_EQ(engine::dateParts(clock.now()), (DateParts{2024, 6, 1, 10, 1, 30}));
  clock.set(0);
  EXPECT_EQ(clock.now(), 0);

  const double now = engine::SystemClock().now();
  // The wide window catches a wrong unit or epoch: raw Unix seconds would exceed the upper bound,
  // and days since 1970 would fall below the lower one.
  EXPECT_GT(now, dateCreate(2020, 1, 1));
  EXPECT_LT(now, dateCreate(2200, 1, 1));
}

// Sets the process's time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
  explicit ScopedTimeZone(const char* tz) {
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

private:
  // Empty when TZ was not set at all, which differs from TZ set to an empty string; the destructor
  // then unsets the variable.
  std::optional<std::string> old_;
};

// Calendar days are the player's: the system clock reads the local wall clock.
TEST(Clocks, SystemClockReadsLocalTime) {
  struct Case {
    const char* tz;
    double offsetHours;  // local time minus UTC
  };
  // POSIX zone strings count hours west of UTC as positive, so "XST-5" is five hours ahead. None
  // of them names a daylight saving rule, so the offset holds all year.
  const Case cases[] = {{"UTC0", 0}, {"XST-5", 5}, {"YST+9:30", -9.5}, {"ZST-14", 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tz);
    ScopedTimeZone zone(c.tz);
    const double utc = engine::dateFromUnixSeconds(static_cast<double>(std::time(nullptr)));
    const double local = engine::SystemClock().now();
    // The span has no sign, hence fabs here and the separate direction check below. Two seconds
    // allow for time() dropping the fraction and for the gap between the two readings.
    EXPECT_NEAR(engine::dateSecondSpan(utc, local), std::fabs(c.offsetHours) * 3600, 2);
    EXPECT_EQ(local >= utc, c.offsetHours >= 0);
  }
}

}  // namespace
