#pragma once
// Globals of the shop, coins and daily bonus.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/gfx/graphics.hpp"

struct ShopGlobals {
  // True while the shop is open as an overlay over the dress-up screen (start-up clears it).
  bool isGamePaused = false;
  // The persistent instances the overlay froze with the dress-up screen (the girl): woken again
  // when the overlay closes, or when a room starts while it is still open.
  std::vector<engine::InstanceId> shopFrozen;
  // The daily bonus was taken in this launch.
  bool isBonusGiven = false;
  // The default font once opened (see defaultFont).
  engine::FontId defaultFontId = engine::kNoFont;
};
