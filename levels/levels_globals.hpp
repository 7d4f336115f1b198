#pragma once
// Globals of the levels, prizes and menu.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct LevelsGlobals {
  // The level tiles' masks: the touch shape `Sprite25` and the picture masks of the layouts of
  // three (`Sprite34`) and five (`Sprite35`) tiles, one frame per tile. Package pictures of the
  // game, loaded on first use and kept for the run.
  engine::SpriteId Sprite25{};
  engine::SpriteId Sprite34{};
  engine::SpriteId Sprite35{};
};
