// Stand-in until the real one lands.
#include "frame/analytics/send_event.hpp"

#include "frame/core/game.hpp"

void sendEventValues(Game& game, std::string_view category, std::vector<nlohmann::json> values) {
  std::string line = "send_event: " + std::string(category);
  // Strings go in raw because dump() would put quotes around them; "logo_start" and 3 add "
  // logo_start 3" to the line.
  for (const auto& v : values) line += " " + (v.is_string() ? v.get<std::string>() : v.dump());
  game.console().line(line);
}
