#pragma once
// The level file "dressup/levelsData.json": one JSON object of level records keyed series "_"
// index. The package ships the default copy; the game writes its own copy, always whole, to the
// save area, where it shadows the package's from then on.
#include <optional>
#include <string_view>

#include "dressup/level/LevelRecord.hpp"

class Game;

inline constexpr std::string_view kLevelFile = "dressup/levelsData.json";

// The records shipped with the package; nullopt when its copy is missing or holds no object.
std::optional<LevelsData> readShippedLevels(Game& game);

// The records as the game reads them: the saved copy when it holds an object, else the shipped
// ones. A saved copy that does not hold an object (a write cut short, a damaged disk) is kept
// aside as "<file>.bad" so the next save cannot bury it, and the shipped records stand in.
// No copy anywhere gives no records.
LevelsData readLevels(Game& game);

// Writes `levelsData` whole to the save area, replacing the old copy atomically (a write cut
// short leaves the old copy). False when the write failed.
bool saveLevelsData(Game& game);
