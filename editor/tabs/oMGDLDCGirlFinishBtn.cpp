/*
 * Lays out toggles from a table and points them at the selected level. onCreate makes one toggle
 * per table row, hidden, and records its id in widgets; show later walks that list, reveals the
 * toggles and gives them the checked level. The table holds what differs between the toggles, so a
 * new one needs only a row and a larger array size.
 */
#include "editor/tabs/oMGDLDCGirlFinishBtn.hpp"

#include <array>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "editor/common/editor_widgets.hpp"
#include "editor/finish/oMGDLDCSGirlSlotBtn.hpp"
#include "editor/grid/oMGDLDCController.hpp"
#include "editor/room/editor_view.hpp"

namespace {

constexpr int kWidgetDepth = -50;

// The field name and the slot are stored apart because they do not always match: lashes goes with
// the eyeliner slot and lashesShad with shadows.
struct TogglePlace {
  const char* field;
  BodySlot slot;
  float dx;  // from the room's horizontal centre
  float y;
};
constexpr float kClothes = -320, kFace = -40, kAccessories = 240;
// clang-format off
constexpr std::array<TogglePlace, 18> kToggles = {{
    {"bottom", BodySlot::bottom, kClothes, 160},
    {"top", BodySlot::top, kClothes, 230},
    {"full", BodySlot::full, kClothes, 310},
    {"shoes", BodySlot::shoes, kClothes, 390},
    {"dress", BodySlot::dress, kClothes, 470},
    {"hair", BodySlot::hair, kFace, 160},
    {"lashes", BodySlot::eyeliner, kFace, 240},
    {"lashesShad", BodySlot::shadows, kFace, 320},
    {"brow", BodySlot::brow, kFace, 400},
    {"face", BodySlot::face, kFace, 470},
    {"lip", BodySlot::lips, kFace, 550},
    {"eyes", BodySlot::eyes, kFace, 630},
    {"print", BodySlot::print, kAccessories, 160},
    {"glasses", BodySlot::glasses, kAccessories, 240},
    {"bezel", BodySlot::bezel, kAccessories, 320},
    {"earring", BodySlot::earring, kAccessories, 400},
    {"necklace", BodySlot::necklace, kAccessories, 480},
    {"bracelet", BodySlot::bracelet, kAccessories, 560},  // below the necklace
}};
// clang-format on

}  // namespace

void oMGDLDCGirlFinishBtn::onCreate() {
  EditorTabButton::onCreate();
  text = "girlFinish";
  Game& gm = game();
  const float centre = editorRoomCentre(gm).x;
  for (const TogglePlace& p : kToggles) {
    // Only x follows the room's centre; y is a fixed room coordinate. The hair toggle stands at
    // centre - 40, 160.
    auto& toggle = gm.create<oMGDLDCSGirlSlotBtn>(centre + p.dx, p.y, kWidgetDepth);
    toggle.dressupTarget = "finishDressup";
    toggle.slotName = p.field;
    toggle.slot = static_cast<int>(p.slot);
    hideEditorWidget(gm, toggle);
    widgets.push_back(toggle.id());
  }
}

void oMGDLDCGirlFinishBtn::show() {
  Game& gm = game();
  oMGDLDCController* ctl = editorController(gm);
  const bool selected = editorSelectedRecord(gm) != nullptr;
  for (engine::InstanceId w : widgets) {
    auto* toggle = gm.get<oMGDLDCSGirlSlotBtn>(w);
    if (!toggle || toggle->dressupTarget != "finishDressup") continue;
    showEditorWidget(gm, *toggle);
    // Without a selected level the toggles still appear, but keep the dataStruct they had.
    if (selected && ctl) toggle->dataStruct = ctl->checkedLevel;
  }
}
