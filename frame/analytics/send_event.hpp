#pragma once
// Stand-in until the real one lands.
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class Game;

void sendEventValues(Game& game, std::string_view category, std::vector<nlohmann::json> values);

template <class... A>
void send_event(Game& game, std::string_view category, A&&... values) {
  sendEventValues(game, category, std::vector<nlohmann::json>{nlohmann::json(std::forward<A>(values))...});
}
