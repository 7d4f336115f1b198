#include "dressup/level/oDrpData.hpp"
#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "frame/debug/room_frame.hpp"
#include "frame/view/setup_view.hpp"
#include "gates/age/obj_age_input_controller.hpp"
#include "gates/parental/obj_btnBackParental.hpp"
#include "levels/album/oAlbumController.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/task/oDrpTaskController.hpp"
#include "levels/menu/oMenuController.hpp"

void registerLevelsRooms(Game& game) {
  // The main menu: its controller stands in the room (made first), then the room's creation code.
  // A due age gate takes the player on from the creation code: the controller is there by then,
  // so the visit still counts as an entry (its room start reports it and, back from a level,
  // asks for the interstitial), but the room is left before the controller builds its widgets,
  // and neither the view is fitted nor the parental button made.
  game.setRoomBuild("rm_menu", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    game.create<oMenuController>(0, 0, 0);
    if (ageGateOnMenuEntry(game)) return;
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
  // The prize screen: its home button, hidden and untouchable until the screen shows it, and the
  // controller, which builds the rest. The controller stands one step in front of the
  // decorations' depth, so that the photo and the likes bar (5 in front of it) cover the rainbow.
  game.setRoomBuild("rMgDressupPrize", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    setup_view(game);
    // Top right: the photo's coin panel stands at the top left.
    auto& home = game.create<obj_btnBackParental>(
        game.globals.view_x + game.globals.display_w - 67, game.globals.view_y + 64, 0);
    home.image_alpha = 0;
    home.mt_enable = false;
    game.create<oDrpPrizeController>(0, 0, -1);
  });
}
