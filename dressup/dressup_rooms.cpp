/*
 * Registers the builder of room rMgDressupMain, which sets up the view, places the frame and then
 * creates the controller at the origin.
 */
#include "dressup/screen/oDrpMainController.hpp"
#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "frame/debug/room_frame.hpp"
#include "frame/view/setup_view.hpp"

void registerDressupRooms(Game& game) {
  game.setRoomBuild("rMgDressupMain", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    setup_view(game);
    placeRoomFrame(game);
    game.create<oDrpMainController>(0, 0, 0);
  });
}
