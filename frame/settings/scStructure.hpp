#pragma once
// Plain JSON files of the save area (the level file).
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

class Game;

// Writes the value as JSON text (UTF-8, nothing else) to the file in the save area, replacing it
// atomically. False when the write failed.
[[nodiscard]] bool scStructureSave(Game& game, const nlohmann::json& value, std::string_view file);
// The file's JSON (the saved copy when there is one, else the package's); nullopt when the file
// does not exist or its text does not parse.
std::optional<nlohmann::json> scStructureLoad(Game& game, std::string_view file);
