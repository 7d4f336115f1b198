#include "frame/startup/level_records.hpp"

#include <string>

#include "frame/core/game.hpp"
#include "frame/settings/scStructure.hpp"

namespace {
std::optional<nlohmann::json> parseObject(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}
}  // namespace

nlohmann::json shippedLevelRecords(Game& game) {
  auto j = parseObject(game.files().readPackageText(kLevelFile));
  return j ? *j : nlohmann::json::object();
}

nlohmann::json currentLevelRecords(Game& game) {
  engine::Files& files = game.files();
  if (files.existsInSave(kLevelFile)) {
    if (auto saved = parseObject(files.readSaveText(kLevelFile))) return *saved;
    // A damaged saved copy must not leave the game without levels for good.
    files.keepAside(kLevelFile);
    game.console().line("levels: saved " + std::string(kLevelFile) +
                        " holds no level records; kept aside, using the shipped file");
  }
  return shippedLevelRecords(game);
}

nlohmann::json mergeLevelRecords(const nlohmann::json& oldRecords, const nlohmann::json& shipped) {
  nlohmann::json merged = shipped.is_object() ? shipped : nlohmann::json::object();
  if (!oldRecords.is_object()) return merged;
  for (auto it = oldRecords.begin(); it != oldRecords.end(); ++it) {
    auto target = merged.find(it.key());
    if (target == merged.end() || !target->is_object() || !it->is_object()) continue;
    auto complete = it->find("complete");
    if (complete != it->end()) (*target)["complete"] = *complete;
  }
  return merged;
}

void loadLevelRecords(Game& game) {
  Globals& g = game.globals;
  if (!g.startAfterUpdate) {
    g.levelsData = currentLevelRecords(game);
    return;
  }
  const nlohmann::json oldRecords = currentLevelRecords(game);
  auto shipped = parseObject(game.files().readPackageText(kLevelFile));
  if (!shipped) {
    // Nothing to update from: the player's records stay as they are.
    game.console().line("levels: shipped " + std::string(kLevelFile) + " unreadable; records kept");
    g.levelsData = oldRecords;
    return;
  }
  nlohmann::json merged = mergeLevelRecords(oldRecords, *shipped);
  // The merged file replaces the saved copy in one atomic write: the old copy stays until then.
  if (!scStructureSave(game, merged, kLevelFile))
    game.console().line("levels: could not save " + std::string(kLevelFile));
  g.levelsData = std::move(merged);
}
