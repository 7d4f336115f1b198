#pragma once
// The default font: numbers and short texts drawn straight onto the screen (the coin counter,
// the shop's prices) use it, scaled by their own text scale.
#include "engine/gfx/graphics.hpp"

class Game;

inline constexpr const char* kDefaultFontFile = "fonts/DejaVuSans-Bold.ttf";
inline constexpr int kDefaultFontSize = 16;

// The package's default font, opened on first use and kept for the run; kNoFont when the
// package lacks it.
engine::FontId defaultFont(Game& game);
