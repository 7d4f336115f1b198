#include "frame/startup/level_records.hpp"

#include <string>

#include "frame/core/game.hpp"
#include "frame/settings/get_setting.hpp"

LevelsData mergeLevelRecords(const LevelsData& oldRecords, const LevelsData& shipped) {
  LevelsData merged = shipped;
  for (auto& [key, record] : merged)
    if (auto old = oldRecords.find(key); old != oldRecords.end())
      record.complete = old->second.complete;
  return merged;
}

void loadLevelRecords(Game& game) {
  Globals& g = game.globals;
  if (!g.startAfterUpdate) {
    g.levelsData = readLevels(game);
    return;
  }
  LevelsData oldRecords = readLevels(game);
  auto shipped = readShippedLevels(game);
  if (!shipped) {
    // Nothing to update from: the player's records stay as they are.
    game.console().line("levels: shipped " + std::string(kLevelFile) + " unreadable; records kept");
    g.levelsData = std::move(oldRecords);
    return;
  }
  // The merged file replaces the saved copy in one atomic write: the old copy stays until then.
  g.levelsData = mergeLevelRecords(oldRecords, *shipped);
  if (saveLevelsData(game)) return;
  // The saved copy still holds the old records: the next start merges again, as after an update.
  g.setting["lastVersion"] = "";
  reportUnsaved(game, saveSettingMap(game), kSettingFile);
}
