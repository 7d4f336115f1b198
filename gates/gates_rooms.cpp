#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"

void registerGatesRooms(Game& game) {
  (void)game;
}
