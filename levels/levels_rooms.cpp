#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"

void registerLevelsRooms(Game& game) {
  (void)game;
}
