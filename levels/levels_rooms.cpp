#include "dressup/level/oDrpData.hpp"
#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "frame/debug/room_frame.hpp"
#include "frame/view/setup_view.hpp"
#include "gates/age/obj_age_input_controller.hpp"
#include "levels/album/oAlbumController.hpp"
#include "levels/task/oDrpTaskController.hpp"
#include "levels/menu/oMenuController.hpp"

void registerLevelsRooms(Game& game) {
  // The main menu: its controller stands in the room (made first), then the room's creation code.
  game.setRoomBuild("rm_menu", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    if (ageGateOnMenuEntry(game)) return;
    game.create<oMenuController>(0, 0, 0);
    menuRoomCreation(game);
  });
  game.setRoomBuild("rMgDressupTask", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    setup_view(game);
    placeDrpData(game);
    game.create<oDrpTaskController>(0, 0, 0);
  });
  game.setRoomBuild("rAlbum", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    setup_view(game);
    game.create<oAlbumController>(0, 0, 0);
  });
}
