#pragma once
// Globals of the dress-up studio.
#include <string>

#include <nlohmann/json.hpp>

#include "dressup/level/LevelRecord.hpp"
#include "engine/core/engine.hpp"

struct DressupGlobals {
  // The girl's skeleton `spMainGirl` and her shadow strip `spMainGirlShadow`: the game's own
  // sprites, loaded on first use and kept for the run (the purge never frees them, so the girl
  // keeps her look through the purge room).
  engine::SpriteId spMainGirl{};
  engine::SpriteId spMainGirlShadow{};

  // Every level record, keyed series "_" index: the level file as loaded at start-up, changed in
  // place (a completed level) and written back whole.
  LevelsData levelsData;
};
