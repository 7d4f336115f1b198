#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "frame/view/setup_view.hpp"
#include "gates/parental/oPcController.hpp"

void registerGatesRooms(Game& game) {
  // The parental panel: the view fitted first, then its controller, which builds the rest.
  game.setRoomBuild("rm_parental", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    setup_view(game);
    game.create<oPcController>(0, 0, 0);
  });
}
