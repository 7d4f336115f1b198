/*
 * Reports a tap to analytics, using a flag in g.metrica to send "first_tap" once, ahead of that
 * tap's "exit".
 */
#include "levels/collection/menu_tap_events.hpp"

#include "frame/analytics/send_event.hpp"

void sendMenuTapEvents(Game& game, std::string_view target) {
  Globals& g = game.globals;
  if (!g.metrica.is_object()) g.metrica = nlohmann::json::object();
  const auto tapped = g.metrica.find("mainMenuFirstTap");
  // A missing flag or one that is not a boolean counts as not tapped yet.
  if (tapped == g.metrica.end() || !tapped->is_boolean() || !tapped->get<bool>()) {
    g.metrica["mainMenuFirstTap"] = true;
    send_event(game, "main_menu", "first_tap", target, g.run_count);
  }
  send_event(game, "main_menu", "exit", target, g.run_count);
}
