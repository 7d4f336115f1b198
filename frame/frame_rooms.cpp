#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"

void registerFrameRooms(Game& game) {
  (void)game;
}
