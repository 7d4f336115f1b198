#pragma once
// The level records at start-up: read from the saved level file (else the shipped one) and, on
// the first start of a new version, rebuilt from the shipped file keeping each level's `complete`.
#include <string_view>

#include <nlohmann/json.hpp>

class Game;

inline constexpr std::string_view kLevelFile = "dressup/levelsData.json";

// The records shipped with the package (an empty object when unreadable).
nlohmann::json shippedLevelRecords(Game& game);
// The records as the game reads them: the saved copy when it holds an object; a saved copy that
// exists but holds no object is kept aside and the shipped records are used.
nlohmann::json currentLevelRecords(Game& game);
// The shipped records with `complete` taken from the old records for every key both hold.
nlohmann::json mergeLevelRecords(const nlohmann::json& oldRecords, const nlohmann::json& shipped);
// Sets `levelsData` as start-up does (merging after an update).
void loadLevelRecords(Game& game);
