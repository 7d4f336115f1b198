#include "frame/utils/dlog.hpp"

#include "frame/core/game.hpp"

void dlog(Game& game, std::string_view message) { game.console().line(message); }

void debugLog(Game& game, std::string_view message) {
  dlog(game, engine::Console::kFrame);
  dlog(game, message);
  dlog(game, engine::Console::kFrame);
}
