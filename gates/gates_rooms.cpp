#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "frame/view/setup_view.hpp"
#include "gates/age/obj_age_input_window.hpp"
#include "gates/parental/oPcController.hpp"

void registerGatesRooms(Game& game) {
  // The age gate: the view fitted, then the window in the middle of the reference area.
  game.setRoomBuild("rm_age_input", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    setup_view(game);
    game.create<obj_age_input_window>(obj_age_input_window::kX, obj_age_input_window::kY,
                                      obj_age_input_window::kDepth);
  });
  // The parental panel: the view fitted first, then its controller, which builds the rest.
  game.setRoomBuild("rm_parental", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    setup_view(game);
    game.create<oPcController>(0, 0, 0);
  });
}
