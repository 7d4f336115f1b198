/*
 * Turns values into text and hands them to the game's console line by line.
 */
#include "frame/utils/dlog.hpp"

#include <charconv>
#include <cmath>

#include "frame/core/game.hpp"

void dlogLine(Game& game, std::string_view text) { game.console().line(text); }

std::string dlogNumber(double value) {
  // The 1e15 bound keeps the cast in range, so 3.0 gives 3; infinities and NaN go to to_chars.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

void debugLog(Game& game, std::string_view message) {
  dlog(game, engine::Console::kFrame, message, engine::Console::kFrame);
}
