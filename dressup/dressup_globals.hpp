#pragma once
// Globals of the dress-up studio.
#include <string>

#include <nlohmann/json.hpp>

#include "dressup/level/LevelRecord.hpp"
#include "engine/core/engine.hpp"

struct DressupGlobals {
  // Every level record, keyed series "_" index: the level file as loaded at start-up, changed in
  // place (a completed level) and written back whole.
  LevelsData levelsData;
};
