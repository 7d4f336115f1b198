#pragma once
// The game's debug output on the debug console.
#include <string>
#include <string_view>
#include <type_traits>

class Game;

// One line of debug output.
void dlogLine(Game& game, std::string_view text);
// A number as the debug output writes it: whole values without a decimal point, others in the
// shortest text that reads back the same.
std::string dlogNumber(double value);

// The text of one value of dlog.
template <class V>
std::string dlogText(const V& value) {
  if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<V, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<V>) {
    return dlogNumber(static_cast<double>(value));
  } else {
    static_assert(std::is_arithmetic_v<V>, "dlog writes texts and numbers");
  }
}

// Writes each value to the debug console on a line of its own.
template <class... Values>
void dlog(Game& game, const Values&... values) {
  (dlogLine(game, dlogText(values)), ...);
}

// The message between two lines of "===============".
void debugLog(Game& game, std::string_view message);
