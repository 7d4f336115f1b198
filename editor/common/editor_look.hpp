#pragma once
// The editor's look: its package pictures and its plain English labels, drawn in the engine's
// default font (never localised).
#include <optional>
#include <string_view>
#include <utility>

#include "engine/gfx/graphics.hpp"

class Game;

// The size in pixels of a label drawn at scale 1.
inline constexpr int kEditorTextSize = 11;
inline constexpr engine::Colour kEditorInk = engine::c_black;
// The tint of an active tab and of a checked tag: green (0x008000).
inline constexpr int kEditorGreen = 32768;
inline constexpr int kEditorWhite = 16777215;

// The ink of a label over a picture tinted `tint`: white on the dark green of an active tab or
// a checked toggle, black on the light ones.
inline engine::Colour editorLabelInk(int tint) {
  return tint == kEditorGreen ? engine::c_white : kEditorInk;
}

// A picture of the editor from the package ("sprites/res/" + name, a strip when it has several
// images), loaded once and kept for the run; spr_gear when the package lacks it. Its origin is
// its centre unless one is given (the first call decides).
engine::SpriteId editorSprite(Game& game, std::string_view name,
                              std::optional<std::pair<float, float>> origin = std::nullopt);

// Draws a label at (x, y) in the default font, kEditorTextSize * scale pixels high.
void drawEditorText(Game& game, float x, float y, std::string_view text, float scale = 1,
                    engine::HAlign halign = engine::HAlign::Left,
                    engine::VAlign valign = engine::VAlign::Top, engine::Colour colour = kEditorInk);
