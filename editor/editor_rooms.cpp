#include "editor/grid/oMGDLDCController.hpp"
#include "editor/grid/oMGDLDCSaveBtn.hpp"
#include "editor/room/editor_room_layout.hpp"
#include "editor/room/editor_view.hpp"
#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"
#include "editor/tabs/oMGDLDCGeneralBtn.hpp"
#include "editor/tabs/oMGDLDCGirlFinishBtn.hpp"
#include "editor/tabs/oMGDLDCGirlStartBtn.hpp"
#include "frame/core/game.hpp"
#include "frame/core/subsystem_rooms.hpp"
#include "gates/parental/obj_btnBackParental.hpp"

void registerEditorRooms(Game& game) {
  // The level-data editor: its own landscape fitting first, then what stands in the room (the
  // controller builds the grid from there).
  game.setRoomBuild("rLevelCreateData", [](engine::Engine& e) {
    Game& game = static_cast<Game&>(e);
    setupEditorView(game);
    game.create<oMGDLDCController>(0, 0, 0);
    game.create<oMGDLDCGeneralBtn>(kTabX[0], kBandY, kBandDepth);
    game.create<oMGDLDCGirlStartBtn>(kTabX[1], kBandY, kBandDepth);
    game.create<oMGDLDCGirlFinishBtn>(kTabX[2], kBandY, kBandDepth);
    game.create<oMGDLDCCheckAttachmentBtn>(kTabX[3], kBandY, kBandDepth);
    game.create<oMGDLDCSaveBtn>(kSaveX, kBandY, kBandDepth);
    auto& home = game.create<obj_btnBackParental>(kHomeX, kBandY, 0);
    home.image_xscale = home.image_yscale = kHomeScale;  // its rest size, taken one frame later
  });
}
