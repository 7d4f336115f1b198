#include "frame/core/game.hpp"

void registerGameRooms(Game& game) {
  // The rooms of the game, first room first.
  game.addRoom({"rm_start", 575, 1024, nullptr});
  game.addRoom({"rm_menu", 575, 1024, nullptr});
}
