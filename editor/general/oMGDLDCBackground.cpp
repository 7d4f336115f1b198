/*
 * Shows the selected level's background and opens the picker. An alarm fills two parallel lists,
 * file names and their sprites, which the picker reads as well; each step then matches the
 * record's file name against them to choose the preview.
 */
#include "editor/general/oMGDLDCBackground.hpp"

#include "editor/common/editor_look.hpp"
#include "editor/general/oMGDLDCBackgroundBar.hpp"
#include "editor/grid/oMGDLDCController.hpp"
#include "frame/sprites/loadSprite.hpp"

namespace {
constexpr int kPickerDepth = -60;
constexpr float kPreviewScale = 0.15f, kPreviewOffset = 200, kLabelOffsetX = 250, kLabelOffsetY = 10;
}  // namespace

void oMGDLDCBackground::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_button");
  // The list is built one step after creation, so until then the preview can only be none or the
  // gear.
  alarm[kListAlarm] = 1;
}

void oMGDLDCBackground::onAlarm(int index) {
  oButtonParrent::onAlarm(index);
  if (index != kListAlarm) return;
  Game& gm = game();
  backgroundsNames = gm.files().listPackageFolder(backgroundsPath, ".png");
  // Both lists are rebuilt together, since index n must mean the same picture in each.
  backgroundsSprites.clear();
  for (const std::string& name : backgroundsNames)
    backgroundsSprites.push_back(loadSprite(gm, backgroundsPath + "/" + name, "sp" + name));
}

void oMGDLDCBackground::onStep() {
  // Its own update instead of the button base's: the field does not shrink.
  spCheckedBackground = engine::kNoSprite;
  const LevelRecord* r = editorSelectedRecord(game());
  if (!r || r->background.empty()) return;
  // The gear stays when the record names a picture that is not in the list.
  spCheckedBackground = sprGear(game());
  for (std::size_t n = 0; n < backgroundsNames.size(); ++n)
    if (backgroundsNames[n] == r->background) spCheckedBackground = backgroundsSprites[n];
}

void oMGDLDCBackground::onPress() {
  // Read before the base handles the press, which may change `down`; a press on a field already
  // held opens no second picker.
  const bool wasDown = down;
  oButtonParrent::onPress();
  if (wasDown) return;
  const engine::RoomDef& room = game().roomDef(game().room());
  game().create<oMGDLDCBackgroundBar>(room.width / 2.0f, room.height / 2.0f, kPickerDepth);
}

void oMGDLDCBackground::onDraw() {
  Game& gm = game();
  drawSelf();
  drawEditorText(gm, x - kLabelOffsetX, y - kLabelOffsetY, "BACKGROUND:");
  if (spCheckedBackground.valid())
    gm.graphics().drawSprite(spCheckedBackground, 0, x + kPreviewOffset, y, kPreviewScale,
                             kPreviewScale);
}
