#include "engine/platform/random.hpp"

#include <algorithm>

namespace engine {

double Random::unit() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

std::uint64_t Random::below(std::uint64_t bound) {
  // Rejection sampling: drop the top partial block so every value is equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t v = 0;
  do {
    v = gen_();
  } while (v >= limit);
  return v % bound;
}

double Random::random(double n) {
  double r = unit() * n;
  // unit() * n can round up to n for some n; keep the end open.
  return (n > 0 && r >= n) || (n < 0 && r <= n) ? 0.0 : r;
}

int Random::irandom(int n) { return irandomRange(0, n); }

int Random::irandomRange(int a, int b) {
  std::int64_t lo = std::min(a, b), hi = std::max(a, b);
  auto span = static_cast<std::uint64_t>(hi - lo) + 1;
  return static_cast<int>(lo + static_cast<std::int64_t>(below(span)));
}

double Random::randomRange(double a, double b) {
  double lo = std::min(a, b), hi = std::max(a, b);
  double r = lo + unit() * (hi - lo);
  return r >= hi && hi > lo ? lo : r;
}

}  // namespace engine
