#pragma once
// Globals of the shop, coins and daily bonus.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/gfx/graphics.hpp"

struct ShopGlobals {
  // True while the shop is open as an overlay over the dress-up screen (start-up clears it).
  bool isGamePaused = false;
  // The daily bonus was taken in this launch.
  bool isBonusGiven = false;
  // The default font once opened (see defaultFont).
  engine::FontId defaultFontId = engine::kNoFont;
};
