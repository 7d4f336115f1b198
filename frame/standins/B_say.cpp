// Stand-in until the real one lands.
#include "frame/sound/say.hpp"

#include "frame/core/game.hpp"

engine::InstanceId say(Game& game, std::string_view name, engine::InstanceId, int, int, int, int) {
  game.console().line("say: " + std::string(name));
  return engine::noone;
}
