#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"

void registerGameRooms(Game& game) {
  // Every room of the game, the first room first. What each room builds is set by its subsystem.
  for (const char* name : {"rm_start", "rm_free_res", "rm_menu", "rm_langSel", "rm_age_input",
                           "rm_parental", "rm_shop", "rAlbum", "rMgDressupTask", "rMgDressupMain",
                           "rMgDressupPrize"})
    game.addRoom({name, 575, 1024, nullptr});
  game.addRoom({"rLevelCreateData", 1366, 768, nullptr});

  registerFrameRooms(game);
  registerDressupRooms(game);
  registerLevelsRooms(game);
  registerShopRooms(game);
  registerGatesRooms(game);
  registerLocalisationRooms(game);
  registerEditorRooms(game);
}
