/*
 * Has the start room build a single obj_start at its origin.
 */
#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "frame/startup/obj_start.hpp"

void registerFrameRooms(Game& game) {
  game.setRoomBuild("rm_start", [](engine::Engine& e) { e.create<obj_start>(0, 0, 0); });
}
