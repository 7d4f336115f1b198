// Stand-in until the real one lands.
#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/core/game.hpp"

template <class... A>
void send_event(Game& game, std::string_view category, A&&... values) {
  std::string line = "analytics: " + std::string(category);
  ((line += " " + nlohmann::json(values).dump()), ...);
  game.console().line(line);
}
