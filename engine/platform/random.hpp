#pragma once
// The game's random numbers: one std::mt19937_64 stream per game, seeded from the platform
// profile, so a run with the same seed repeats exactly. The mapping from raw 64-bit draws to
// numbers is our own (not the standard distributions, which differ between libraries), so the
// same seed gives the same numbers on every platform.

#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>

namespace engine {

class Random {
public:
  explicit Random(std::uint64_t seed) : seed_(seed), gen_(seed) {}

  // Real in [0, n) (or (n, 0] for a negative n); 0 for n == 0.
  double random(double n);
  // Integer from 0 to n inclusive (n may be negative: n..0).
  int irandom(int n);
  // Integer from a to b inclusive, in either order.
  int irandomRange(int a, int b);
  // Real in [min(a,b), max(a,b)).
  double randomRange(double a, double b);
  // One element of a non-empty span, each equally likely. Throws std::invalid_argument when empty.
  template <class T>
  const T& choose(std::span<const T> items) {
    if (items.empty()) throw std::invalid_argument("Random::choose of an empty list");
    return items[static_cast<std::size_t>(irandom(static_cast<int>(items.size()) - 1))];
  }

  std::uint64_t seed() const { return seed_; }
  void reseed(std::uint64_t seed) {
    seed_ = seed;
    gen_.seed(seed);
  }
  // The next raw 64-bit draw.
  std::uint64_t next() { return gen_(); }

private:
  double unit();                             // [0, 1)
  std::uint64_t below(std::uint64_t bound);  // [0, bound), bound > 0, unbiased
  std::uint64_t seed_;
  std::mt19937_64 gen_;
};

}  // namespace engine
