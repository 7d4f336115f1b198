#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "localisation/chooser/oLangController.hpp"

void registerLocalisationRooms(Game& game) {
  // The language screen has no creation code of its own: its controller does the rest.
  game.setRoomBuild("rm_langSel", [](engine::Engine& e) { e.create<oLangController>(0, 0, 0); });
}
