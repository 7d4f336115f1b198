#include "dressup/level/level_file.hpp"

#include <string>
#include <vector>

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

// A saved copy as it was read: its records, and the keys whose record could not be read (not a
// record at all: a text, a number, a list). Nullopt when the text holds no object.
struct SavedLevels {
  LevelsData records;
  std::vector<std::string> unreadable;
};

std::optional<SavedLevels> parseSaved(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  SavedLevels saved{levelsFromJson(j), {}};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!it->is_object()) saved.unreadable.push_back(it.key());
  return saved;
}

}  // namespace

std::optional<LevelsData> readShippedLevels(Game& game) {
  return parseLevels(game.files().readPackageText(kLevelFile));
}

LevelsData readLevels(Game& game) {
  engine::Files& files = game.files();
  const std::string file(kLevelFile);
  auto shipped = readShippedLevels(game);
  if (files.existsInSave(kLevelFile)) {
    std::optional<SavedLevels> saved = parseSaved(files.readSaveText(kLevelFile));
    if (saved && !saved->records.empty() && saved->unreadable.empty()) return std::move(saved->records);
    if (saved && !saved->records.empty()) {
      // Some records are sound: they stay, and each unreadable one takes the shipped record of
      // its level (none when the package has no such level). A copy of the file is kept aside,
      // so that the next save cannot bury what it held; the file itself stays for the level-data
      // editor, which keeps what the records cannot hold.
      const std::optional<std::string> text = files.readSaveText(kLevelFile);
      const bool keptAside = text && files.writeText(file + std::string(engine::Files::kBadSuffix), *text);
      const std::string aside = keptAside ? "kept aside as " + file + ".bad" : "could not be kept aside";
      std::string keys;
      for (const std::string& key : saved->unreadable) {
        keys += (keys.empty() ? "" : ", ") + key;
        if (shipped)
          if (auto it = shipped->find(key); it != shipped->end()) saved->records.emplace(key, it->second);
      }
      game.console().line("levels: saved " + file + " holds unreadable records (" + keys + "); " +
                          aside + ", using the shipped records for them");
      return std::move(saved->records);
    }
    // No record at all: kept aside, and the shipped records stand in.
    const bool keptAside = files.keepAside(kLevelFile);
    const std::string aside = keptAside ? "kept aside as " + file + ".bad" : "could not be kept aside";
    game.console().line("levels: saved " + file + " holds no level records; " + aside +
                        ", using the shipped file");
  }
  return shipped ? std::move(*shipped) : LevelsData{};
}

bool saveLevelsData(Game& game) {
  // A copy with no record is no level file: it would leave every later start without levels.
  if (game.globals.levelsData.empty()) {
    game.console().line("levels: no level records to save; " + std::string(kLevelFile) + " left as it is");
    return false;
  }
  if (scStructureSave(game, levelsToJson(game.globals.levelsData), kLevelFile)) return true;
  game.console().line("levels: could not save " + std::string(kLevelFile));
  return false;
}
