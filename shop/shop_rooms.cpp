#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "frame/utils/dlog.hpp"
#include "frame/view/setup_view.hpp"
#include "shop/screen/obj_shopController.hpp"
#include "shop/screen/shop_overlay.hpp"

void registerShopRooms(Game& game) {
  game.setRoomBuild("rm_shop", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    setup_view(game);
    dlogLine(game, "Setup code room => [" + dlogNumber(game.globals.display_w) + ":" +
                       dlogNumber(game.globals.display_h) + "]");
    game.create<obj_shopController>(0, 0, 0);
  });
  // Every room starts unpaused, whatever the room before was doing; before the room's own
  // instances are made, so what wakes sees the room start.
  game.onRoomEnter = [&game, before = std::move(game.onRoomEnter)](engine::RoomId room) {
    if (before) before(room);
    clearShopPause(game);
  };
}
