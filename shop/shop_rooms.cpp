#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"

void registerShopRooms(Game& game) {
  (void)game;
}
