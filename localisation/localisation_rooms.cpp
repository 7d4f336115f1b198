#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "frame/debug/room_frame.hpp"

void registerLocalisationRooms(Game& game) {
  game.setRoomBuild("rm_langSel", [](engine::Engine& e) { placeRoomFrame(static_cast<Game&>(e)); });
}
