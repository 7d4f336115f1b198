// The shared three-hour countdown: time left, ends across midnight, the saved map forms.
#include <gtest/gtest.h>

#include "engine/platform/clock.hpp"
#include "shop/countdown/three_hour_countdown.hpp"

using countdown::Span;

namespace {

double at(int d, int h, int mi, int s, int mo = 6, int y = 2026) {
  return engine::dateCreate(y, mo, d, h, mi, s);
}

}  // namespace

TEST(ThreeHourCountdown, TimeLeftCountsFromZeroUpToFourHoursLessASecond) {
  struct Case {
    double end, now;
    std::optional<Span> left;
  } cases[] = {
      {at(10, 11, 30, 15), at(10, 10, 0, 0), Span{1, 30, 15}},
      {at(10, 9, 59, 0), at(10, 10, 0, 0), std::nullopt},   // passed
      {at(10, 10, 0, 0), at(10, 10, 0, 0), Span{0, 0, 0}},  // ends now
      {at(10, 13, 59, 59), at(10, 10, 0, 0), Span{3, 59, 59}},
      {at(10, 14, 0, 0), at(10, 10, 0, 0), std::nullopt},  // clock put back too far
      {at(11, 0, 30, 0), at(11, 0, 10, 0), Span{0, 20, 0}},  // across midnight
      {at(11, 1, 0, 0), at(10, 23, 50, 0), Span{1, 10, 0}},
      {at(10, 11, 0, 0, 7), at(10, 10, 0, 0, 6), std::nullopt},  // same day, another month
  };
  for (const Case& c : cases) {
    EXPECT_EQ(countdown::timeLeft(c.end, c.now), c.left) << engine::dateParts(c.now).hour;
  }
}

TEST(ThreeHourCountdown, TicksDownAndRunsOutBelowZeroHours) {
  Span s{0, 0, 1};
  EXPECT_TRUE(s.tick());
  EXPECT_EQ(s, (Span{0, 0, 0}));
  EXPECT_FALSE(s.tick());
  Span t{3, 0, 0};
  EXPECT_TRUE(t.tick());
  EXPECT_EQ(countdown::formatSpan(t), "02:59:59");
  EXPECT_EQ(countdown::formatSpan(Span{0, 59, 7}), "00:59:07");
  EXPECT_EQ(Span::fromSeconds(3 * 3600 + 59 * 60 + 59), (Span{3, 59, 59}));
}

TEST(ThreeHourCountdown, SaleTargetHoldsTheEndsOwnDate) {
  // Left at 23:30:00 with an hour to go: the period ends at 00:30:00 of the next day.
  const double end = countdown::endAfter(at(30, 23, 30, 0), Span{1, 0, 0});
  const nlohmann::json map = countdown::saleTargetMap(end);
  EXPECT_EQ(map, (nlohmann::json{{"year", 2026}, {"month", 7}, {"day", 1},
                                 {"hour", 0}, {"min", 30}, {"sec", 0}}));
  const auto back = countdown::saleTargetEnd(map);
  ASSERT_TRUE(back);
  EXPECT_EQ(countdown::timeLeft(*back, at(1, 0, 10, 0, 7)), (Span{0, 20, 0}));
}

TEST(ThreeHourCountdown, DamagedSaleTargetEndsThePeriod) {
  const nlohmann::json good = countdown::saleTargetMap(at(10, 12, 0, 0));
  ASSERT_TRUE(countdown::saleTargetEnd(good));
  for (const char* key : {"year", "month", "day", "hour", "min", "sec"}) {
    nlohmann::json missing = good, text = good, real = good;
    missing.erase(key);
    text[key] = "12";
    real[key] = 1.5;
    EXPECT_FALSE(countdown::saleTargetEnd(missing)) << key;
    EXPECT_FALSE(countdown::saleTargetEnd(text)) << key;
    EXPECT_FALSE(countdown::saleTargetEnd(real)) << key;
  }
  nlohmann::json badDate = good;
  badDate["month"] = 2;
  badDate["day"] = 30;
  EXPECT_FALSE(countdown::saleTargetEnd(badDate));
  EXPECT_FALSE(countdown::saleTargetEnd(nlohmann::json::array()));
  nlohmann::json whole = good;
  whole["hour"] = 12.0;  // a whole-valued real still reads
  EXPECT_TRUE(countdown::saleTargetEnd(whole));
}

TEST(ThreeHourCountdown, GiftEndIsTodayOrTomorrowByItsDayOfMonth) {
  // Bought at 21:00:00: the file holds hour 0 of the next day.
  const double boughtLate = at(10, 21, 0, 0);
  const nlohmann::json late = countdown::giftEndMap(countdown::endAfter(boughtLate, countdown::kFullPeriod));
  EXPECT_EQ(late, (nlohmann::json{{"hour", 0}, {"min", 0}, {"sec", 0}, {"day", 11}}));
  const auto fromEvening = countdown::giftEnd(late, at(10, 23, 30, 0));
  ASSERT_TRUE(fromEvening);
  EXPECT_EQ(countdown::timeLeft(*fromEvening, at(10, 23, 30, 0)), (Span{0, 30, 0}));

  // Bought at 22:30:00, reopened at 00:10:00 the next day: 01:20:00 left.
  const nlohmann::json night = countdown::giftEndMap(countdown::endAfter(at(10, 22, 30, 0), countdown::kFullPeriod));
  const auto fromMidnight = countdown::giftEnd(night, at(11, 0, 10, 0));
  ASSERT_TRUE(fromMidnight);
  EXPECT_EQ(countdown::timeLeft(*fromMidnight, at(11, 0, 10, 0)), (Span{1, 20, 0}));

  // Across a month's end: day 1 seen from the 30th of June is tomorrow.
  const auto nextMonth = countdown::giftEnd({{"hour", 1}, {"min", 0}, {"sec", 0}, {"day", 1}}, at(30, 23, 0, 0));
  ASSERT_TRUE(nextMonth);
  EXPECT_EQ(countdown::timeLeft(*nextMonth, at(30, 23, 0, 0)), (Span{2, 0, 0}));

  // Another day altogether, a missing key, a non-integer or an hour out of range: over.
  const nlohmann::json fine = {{"hour", 13}, {"min", 15}, {"sec", 30}, {"day", 10}};
  EXPECT_TRUE(countdown::giftEnd(fine, at(10, 12, 0, 0)));
  EXPECT_FALSE(countdown::giftEnd(fine, at(12, 12, 0, 0)));
  for (const char* key : {"hour", "min", "sec", "day"}) {
    nlohmann::json missing = fine, text = fine;
    missing.erase(key);
    text[key] = "x";
    EXPECT_FALSE(countdown::giftEnd(missing, at(10, 12, 0, 0))) << key;
    EXPECT_FALSE(countdown::giftEnd(text, at(10, 12, 0, 0))) << key;
  }
  nlohmann::json oldHour = fine;
  oldHour["hour"] = 25;  // the unwrapped hour of an older file
  EXPECT_FALSE(countdown::giftEnd(oldHour, at(10, 23, 0, 0)));
}
