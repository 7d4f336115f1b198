#pragma once
// The age gate's own pictures, its font and its texts. The pictures are loaded on first use under
// their own names and freed by the next purge; the font is opened once and kept for the run.
#include <cstddef>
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

// The row of a table of the gate's texts for a language: the row whose `code` is the language,
// else the table's last row, which serves every language without a row of its own.
template <class Row, std::size_t N>
const Row& ageTextsRow(const Row (&table)[N], std::string_view language) {
  for (const Row& row : table)
    if (language == row.code) return row;
  return table[N - 1];
}

// Draws a text of the age gate centred on a point.
void drawAgeText(Game& game, float x, float y, std::string_view text, engine::Colour colour);
