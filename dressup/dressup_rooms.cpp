#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"

void registerDressupRooms(Game& game) {
  (void)game;
}
