#pragma once
// The age gate's own pictures and its font. The pictures are loaded on first use under their own
// names and freed by the next purge; the font is opened once and kept for the run.
#include <string_view>

#include "engine/gfx/graphics.hpp"

class Game;

// A picture of the age gate by its name ("spr_age_white_mask", "spr_age_window", ...), origin at
// its centre.
engine::SpriteId agePicture(Game& game, std::string_view name);

// The package's bold text font, at a size whose digits fit the wheel's 80-unit rows.
inline constexpr const char* kAgeFontFile = "fonts/DejaVuSans-Bold.ttf";
inline constexpr int kAgeFontSize = 48;
engine::FontId fnt_age(Game& game);

// Draws a text of the age gate centred on a point.
void drawAgeText(Game& game, float x, float y, std::string_view text, engine::Colour colour);
