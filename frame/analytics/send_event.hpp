#pragma once
// Analytics events: send_event(category, up to four values) reports one event under the
// install marker, the version and the session kind, with the values as a nested JSON text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/core/game.hpp"

// A value as it reads inside an attribute text: texts as they are, whole numbers without a
// fraction, other numbers rounded to two decimals, truth values "1" / "0".
std::string analyticsValueText(const nlohmann::json& value);

// The attribute text of the values after the category: none for no values, {"a":""} for one,
// {"a":"b"} for two, {"a":{"b":"c"}} for three, {"a":{"b":{"c":"d"}}} for four.
std::optional<std::string> analyticsAttributes(const std::vector<nlohmann::json>& values);

// The event name without its session word: marker "_" version "+" category "_".
std::string analyticsNamePrefix(const Game& game, std::string_view category);

void sendEventValues(Game& game, std::string_view category,
                     const std::vector<nlohmann::json>& values);

template <class... A>
void send_event(Game& game, std::string_view category, A&&... values) {
  static_assert(sizeof...(A) <= 4, "send_event takes at most four values after the category");
  sendEventValues(game, category, std::vector<nlohmann::json>{nlohmann::json(values)...});
}

// Without a category nothing is sent.
inline void send_event(Game&) {}
