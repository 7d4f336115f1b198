/*
 * Checks that the random source repeats exactly for a given seed and that each kind of draw stays
 * within its limits. All draws advance one generator, so the order and kind of calls matter as
 * well as the seed.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/platform/random.hpp"

namespace {

// One value of every kind per step, so any divergence between two streams shows.
std::vector<double> draws(engine::Random& r, int n) {
  const std::array<int, 4> items{10, 20, 30, 40};
  std::vector<double> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(r.random(5.0));
    out.push_back(r.irandom(9));
    out.push_back(r.irandomRange(-3, 3));
    out.push_back(r.randomRange(2.0, 4.0));
    out.push_back(r.choose(std::span<const int>(items)));
  }
  return out;
}

TEST(Random, SameSeedSameSequence) {
  engine::Random a(42), b(42), c(43);
  const auto first = draws(a, 200);
  EXPECT_EQ(first, draws(b, 200));
  EXPECT_NE(first, draws(c, 200));
  // Reseeding must restart the stream completely, even after the draws already made from it.
  a.reseed(42);
  EXPECT_EQ(a.seed(), 42u);
  EXPECT_EQ(draws(a, 200), first);

  // The underlying generator is the standard's mt19937_64 (its 10000th output is fixed).
  engine::Random d(5489);
  for (int i = 0; i < 9999; ++i) d.next();
  EXPECT_EQ(d.next(), 9981545732273789042ULL);
}

TEST(Random, RangesAreInclusiveOrHalfOpenAsDocumented) {
  engine::Random r(7);
  std::set<int> irandom, range, swapped, negative, chosen;
  const std::array<int, 3> items{1, 2, 3};
  // With a fixed seed the outcome repeats, and 2000 draws are ample to hit every value of such
  // small ranges. The set comparisons below therefore prove both that the end points occur and
  // that nothing lies outside.
  for (int i = 0; i < 2000; ++i) {
    irandom.insert(r.irandom(3));
    range.insert(r.irandomRange(2, 5));
    swapped.insert(r.irandomRange(5, 2));
    // A negative limit mirrors the range: the result runs from -2 up to 0, both included.
    negative.insert(r.irandom(-2));
    chosen.insert(r.choose(std::span<const int>(items)));
    const double x = r.random(2.5);
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 2.5);
    const double y = r.randomRange(4.0, -1.0);
    ASSERT_GE(y, -1.0);
    ASSERT_LT(y, 4.0);
  }
  EXPECT_EQ(irandom, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(range, (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(swapped, range);
  EXPECT_EQ(negative, (std::set<int>{-2, -1, 0}));
  EXPECT_EQ(chosen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(r.irandom(0), 0);
  // The half-open range from 0 to 0 holds no value, so zero is returned as a special case.
  EXPECT_EQ(r.random(0), 0.0);
  (void)r.irandomRange(INT32_MIN, INT32_MAX);  // the full int range: an overflow shows in the sanitizer run
  EXPECT_THROW(r.choose(std::span<const int>()), std::invalid_argument);
}

}  // namespace
