/*
 * Loads the levels into a grid of buttons, tracks which one is selected and writes the grid back.
 * Records go from the global levels into levelsData and levelsRead, then into each button as
 * `data`, which the tabs edit, and `read`, the form that edits are measured against. Until save
 * succeeds the edits live only in the buttons; it then renews the global levels and both forms.
 * The selection is kept as an instance id, and the tabs reach the record through
 * editorSelectedRecord.
 */
#include "editor/grid/oMGDLDCController.hpp"

#include "dressup/girl/girl_sprites.hpp"
#include "dressup/girl/oGirlParrent.hpp"
#include "dressup/level/level_file.hpp"
#include "editor/common/editor_widgets.hpp"
#include "editor/grid/editor_record.hpp"
#include "editor/grid/grid_layout.hpp"
#include "editor/grid/oMGDLDCLevelBtn.hpp"
#include "editor/grid/oMGDLDCLevelBtnPlace.hpp"
#include "editor/grid/oMGDLDCLevelSeries.hpp"
#include "editor/room/editor_view.hpp"
#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"
#include "editor/tabs/oMGDLDCGeneralBtn.hpp"
#include "editor/tabs/oMGDLDCGirlFinishBtn.hpp"
#include "editor/tabs/oMGDLDCGirlStartBtn.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/settings/scStructure.hpp"

namespace {

// The room's own colour behind the grid and the tabs (the shared background shows nothing here).
constexpr engine::Colour kRoomColour = engine::makeColourRgb(236, 238, 244);

}  // namespace

oMGDLDCController* editorController(Game& game) { return game.first<oMGDLDCController>(); }

// The pointer leads into the level button itself, so fetch it anew for each use; null means no
// controller or no selected button.
LevelRecord* editorSelectedRecord(Game& game) {
  oMGDLDCController* ctl = editorController(game);
  oMGDLDCLevelBtn* b = ctl ? ctl->checkedButton() : nullptr;
  return b ? &b->data : nullptr;
}

void oMGDLDCController::onCreate() {
  Game& gm = game();
  levelsData = g().levelsData;
  // The file's own copy of each record keeps what the typed record cannot hold; where the file
  // no longer holds that record, the record's own form stands in.
  const std::optional<nlohmann::json> file = scStructureLoad(gm, kLevelFile);
  for (const auto& [key, record] : levelsData) {
    const nlohmann::json* held = nullptr;
    if (file && file->is_object())
      if (auto it = file->find(key); it != file->end() && it->is_object()) held = &*it;
    // The file's JSON is kept only if it parses to the same record the game holds. Otherwise a
    // save would measure edits against a different level, so the typed record's own form is used.
    levelsRead[key] = held && levelRecordFromJson(*held) == record ? *held : levelRecordToJson(record);
  }
  // Only reports: an entry such as a number or null under a level's key is written to the console,
  // and the cell stays empty.
  for (int z = 0; z < kGridSeries && file && file->is_object(); ++z)
    for (int i = 0; i < kGridLevels; ++i) {
      const std::string key = levelKey(z, i);
      if (auto it = file->find(key); it != file->end() && !it->is_object() && !levelsData.count(key))
        gm.console().line("editor: level " + key + " holds no record (" + it->dump() +
                          "); its cell gets a blank button");
    }
  // The grid is built one step later, not during creation.
  alarm[kBuildAlarm] = 1;
}

void oMGDLDCController::onAlarm(int index) {
  if (index == kBuildAlarm) buildGrid();
}

// Makes one button for every cell, 35 in all. Those with a record are put on their cell; the
// others stay piled up at the stack as blank levels. Row 1, cell 2 lies at x = view_x + 50 + 50 *
// 2 = view_x + 150, y = 200 + 80 = 280.
void oMGDLDCController::buildGrid() {
  Game& gm = game();
  const float vx = g().view_x;
  for (int z = 0; z < kGridSeries; ++z) {
    const std::string series = std::to_string(z);
    auto& label = gm.create<oMGDLDCLevelSeries>(vx + kSeriesLabelX, kSeriesLabelY + kRowStep * z,
                                               kGridDepth);
    if (auto it = g().menuSerias.find(series); it != g().menuSerias.end()) label.text = it->second;
    for (int i = 0; i < kGridLevels; ++i) {
      auto& cell = gm.create<oMGDLDCLevelBtnPlace>(vx + kCellX + kCellStepX * i,
                                                   kCellY + kRowStep * z, kGridDepth);
      cell.index = i;
      cell.series = series;
      auto& button = gm.create<oMGDLDCLevelBtn>(vx + kStackX, kStackY, kLevelBtnDepth);
      const std::string key = cell.key();
      if (auto it = levelsData.find(key); it != levelsData.end()) {
        button.data = it->second;
        button.read = levelsRead[key];
        // Needs both `data` and `read` set, and comes before any tab can look for the face among
        // the fields.
        adoptFinishFace(button.data, button.read);
        button.putOn(cell);
      }
    }
  }
}

oMGDLDCLevelBtn* oMGDLDCController::checkedButton() const {
  return game().get<oMGDLDCLevelBtn>(checkedLevel);
}

// The new id is stored first, because the tabs read the selected record while they refresh.
void oMGDLDCController::select(oMGDLDCLevelBtn& button) {
  checkedLevel = button.id();
  refreshTabs();
}

void oMGDLDCController::refreshTabs() {
  Game& gm = game();
  auto refresh = [](EditorTabButton& tab) {
    // Only the open tab is shown again; sending the event to the others would open them too.
    if (tab.active) tab.event_user(EditorTabButton::kShowEvent);
  };
  gm.forEach<oMGDLDCGeneralBtn>(refresh);
  gm.forEach<oMGDLDCGirlStartBtn>(refresh);
  gm.forEach<oMGDLDCGirlFinishBtn>(refresh);
  gm.forEach<oMGDLDCCheckAttachmentBtn>(refresh);
}

void oMGDLDCController::onStep() {
  // The tabs that work on a level are there only while one is selected.
  const bool selected = checkedButton() != nullptr;
  game().forEach<EditorTabButton>([&](EditorTabButton& tab) {
    if (!tab.needsLevel()) return;
    // Hiding is repeated every step, which also takes the tab out of a press lock begun since.
    // Showing happens only on the change from hidden, so a tab that something else made
    // untouchable is not switched back on each step.
    if (!selected) hideEditorWidget(game(), tab);
    else if (!tab.visible) showEditorWidget(game(), tab);
  });
}

bool oMGDLDCController::save() {
  Game& gm = game();
  // Starts empty and is filled from the cells, so a level whose button is off the grid is dropped
  // from the file.
  nlohmann::json out = nlohmann::json::object();
  gm.forEach<oMGDLDCLevelBtnPlace>([&](oMGDLDCLevelBtnPlace& cell) {
    auto* button = gm.get<oMGDLDCLevelBtn>(cell.taskBtn);
    if (!button) return;
    button->data.complete = false;
    // The cell decides index and series, so a button moved to another cell is saved as that cell's
    // level.
    button->data.index = cell.index;
    button->data.series = cell.series;
    out[cell.key()] = recordToSave(button->data, button->read);
  });
  const bool saved = scStructureSave(gm, out, kLevelFile);
  reportUnsaved(gm, saved, kLevelFile);
  // On failure the global levels and every `read` stay as they were, so the next save still finds
  // all edits.
  if (!saved) return false;
  // Parsed back from the written JSON, so the game goes on with what the file now holds.
  levelsData = levelsFromJson(out);
  levelsRead.clear();
  for (auto it = out.begin(); it != out.end(); ++it) levelsRead[it.key()] = *it;
  g().levelsData = levelsData;
  // What was written is what the buttons were read from from now on.
  gm.forEach<oMGDLDCLevelBtnPlace>([&](oMGDLDCLevelBtnPlace& cell) {
    // `out` has an entry for each cell with a button, filled by the first pass above.
    if (auto* button = gm.get<oMGDLDCLevelBtn>(cell.taskBtn)) button->read = out[cell.key()];
  });
  return true;
}

void oMGDLDCController::onRoomEnd() {
  Game& gm = game();
  gm.requestWindowSize(kPortraitWindowW, kPortraitWindowH);
  // The preset girls and the checker's model girl go with the room; with no girl walking the
  // levels, the girl's pictures go with them.
  bool kept = false;
  // One persistent girl is enough to keep the pictures, since she lives on into the next room and
  // still draws with them.
  gm.forEach<oGirlParrent>([&](oGirlParrent& girl) { kept = kept || girl.persistent; });
  if (!kept) freeGirlSprites(gm);
}

// Clears at the start of drawing, so the colour lies behind everything drawn after it.
void oMGDLDCController::onDrawBegin() { game().graphics().clear(kRoomColour, 1); }
