/*
 * Loads the level records, preferring the saved copy to the shipped one, and writes the global
 * levelsData back to the save area.
 */
#include "dressup/level/level_file.hpp"

#include <string>

#include "frame/core/game.hpp"
#include "frame/settings/scStructure.hpp"

namespace {

// Parsing runs with exceptions off, so broken text comes back as a discarded value. An empty
// object is accepted and gives an empty map, so a saved "{}" does not make readLevels fall back to
// the shipped file.
std::optional<LevelsData> parseLevels(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return levelsFromJson(j);
}

}  // namespace

std::optional<LevelsData> readShippedLevels(Game& game) {
  return parseLevels(game.files().readPackageText(kLevelFile));
}

LevelsData readLevels(Game& game) {
  engine::Files& files = game.files();
  if (files.existsInSave(kLevelFile)) {
    if (auto saved = parseLevels(files.readSaveText(kLevelFile))) return std::move(*saved);
    files.keepAside(kLevelFile);
    game.console().line("levels: saved " + std::string(kLevelFile) +
                        " holds no level records; kept aside, using the shipped file");
  }
  auto shipped = readShippedLevels(game);
  return shipped ? std::move(*shipped) : LevelsData{};
}

bool saveLevelsData(Game& game) {
  if (scStructureSave(game, levelsToJson(game.globals.levelsData), kLevelFile)) return true;
  game.console().line("levels: could not save " + std::string(kLevelFile));
  return false;
}
