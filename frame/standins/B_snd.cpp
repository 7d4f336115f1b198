// Stand-in until the real one lands.
#include "frame/sound/snd.hpp"

#include "frame/core/game.hpp"

int snd(Game& game, std::string_view sound, bool, int) {
  game.console().line("snd: " + std::string(sound));
  return 0;
}

engine::InstanceId say(Game& game, std::string_view name, engine::InstanceId, int, int, int, int) {
  game.console().line("say: " + std::string(name));
  return engine::noone;
}
