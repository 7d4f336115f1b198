#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"

void registerLocalisationRooms(Game& game) {
  (void)game;
}
