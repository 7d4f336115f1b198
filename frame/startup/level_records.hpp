#pragma once
// The level records at start-up: read from the saved level file (else the shipped one) and, on
// the first start of a new version, rebuilt from the shipped file keeping each level's `complete`.
#include "dressup/level/level_file.hpp"

class Game;

// The shipped records with `complete` taken from the old records for every key both hold.
LevelsData mergeLevelRecords(const LevelsData& oldRecords, const LevelsData& shipped);
// Sets `levelsData` as start-up does (merging after an update).
void loadLevelRecords(Game& game);
