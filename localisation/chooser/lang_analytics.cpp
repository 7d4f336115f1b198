/*
 * Reports entering, choosing and backing out of the language screen, each with the run count. The
 * first-visit flag is read afresh at each enter or choose event, so these must be sent before the
 * flag is cleared. Going back uses the settings names even on a first visit.
 */
#include "localisation/chooser/lang_analytics.hpp"

#include <string>

#include "frame/analytics/send_event.hpp"

bool langSelectFirstVisit(const Game& game) {
  const nlohmann::json& metrica = game.globals.metrica;
  if (!metrica.is_object()) return false;
  auto it = metrica.find(kLangSelectFirstEnter);
  // A missing or non-boolean flag counts as a later visit, and the type test keeps get from
  // throwing.
  return it != metrica.end() && it->is_boolean() && it->get<bool>();
}

void sendLangEnter(Game& game) {
  const int run = game.globals.run_count;
  if (langSelectFirstVisit(game))
    send_event(game, "user_steps", "language_menu+enter", run);
  else
    send_event(game, "settings", "language_choice", "enter", run);
}

void sendLangChoose(Game& game, std::string_view code) {
  const int run = game.globals.run_count;
  const std::string c(code);
  if (langSelectFirstVisit(game))
    send_event(game, "user_steps", "language_menu+language_choose", c, run);
  else
    send_event(game, "settings", "language_choice", c, run);
  send_event(game, "settings", "exit", run);
}

void sendLangBack(Game& game) {
  send_event(game, "settings", "language_choice", "back", game.globals.run_count);
}
