/*
 * Forwards JSON writes and reads to the game's file object and hands its result back unchanged.
 */
#include "frame/settings/scStructure.hpp"

#include "frame/core/game.hpp"

bool scStructureSave(Game& game, const nlohmann::json& value, std::string_view file) {
  return game.files().writeJson(file, value);
}

std::optional<nlohmann::json> scStructureLoad(Game& game, std::string_view file) {
  return game.files().readJson(file);
}
