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

// The records as the game reads them: the saved copy when it is sound, else the shipped ones. A
// damaged saved copy (a write cut short, a damaged disk) is kept aside as "<file>.bad" so the
// next save cannot bury it, and reported. Damaged is: no object, an object with no record, or an
// object with a record that cannot be read (not an object). In the last case the sound records
// stay, each unreadable one takes the shipped record of its level, and a copy of the file is kept
// as "<file>.bad" (the file stays until the next save). No copy anywhere gives no records.
LevelsData readLevels(Game& game);

// Writes `levelsData` whole to the save area, replacing the old copy atomically (a write cut
// short leaves the old copy). False (reported) when the write failed, and when there is no record
// to write: an empty copy is never saved.
[[nodiscard]] bool saveLevelsData(Game& game);
