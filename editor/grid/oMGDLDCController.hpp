#pragma once
// The editor's controller: it holds the editor's copy of the level records, builds the grid of
// seven series by five levels one frame after its creation, keeps the selected level, shows the
// tab buttons only while a level is selected and writes the level file on SAVE. When the room
// ends it gives the window back its portrait size and lets the girl's pictures go.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "dressup/level/LevelRecord.hpp"
#include "frame/core/game.hpp"

class oMGDLDCLevelBtn;

class oMGDLDCController : public GameObject {
public:
  const char* objectName() const override { return "oMGDLDCController"; }

  static constexpr int kBuildAlarm = 0;

  // A copy of the game's records, keyed series "_" index; SAVE replaces it with what it wrote.
  LevelsData levelsData;
  // Each record as the level file held it when it was read (the typed record's own form where
  // the file's copy is not that record).
  std::map<std::string, nlohmann::json> levelsRead;
  // The selected level button; none (noone) at creation.
  engine::InstanceId checkedLevel = engine::noone;

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onRoomEnd() override;
  void onDrawBegin() override;
  void onDraw() override {}

  oMGDLDCLevelBtn* checkedButton() const;
  // Selects the button's level and shows it on the active tab.
  void select(oMGDLDCLevelBtn& button);
  void clearSelection() { checkedLevel = engine::noone; }
  // Every active tab shows the selected level again, in the order general, girlStart,
  // girlFinish, checkAttachment.
  void refreshTabs();
  // SAVE: every level on the grid, `complete` false, to the level file, replacing it whole; only
  // when that write succeeds does the written set become the game's and the editor's records.
  // False (logged, nothing replaced) when the write failed.
  [[nodiscard]] bool save();

private:
  void buildGrid();
};

// The editor room's controller, or nullptr outside the editor.
oMGDLDCController* editorController(Game& game);
// The record of the selected level, or nullptr when none is selected.
LevelRecord* editorSelectedRecord(Game& game);
