#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"

void registerEditorRooms(Game& game) {
  (void)game;
}
