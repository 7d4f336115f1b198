/*
 * The id is kept in the game's globals, so a font that no longer exists is opened again here.
 */
#include "shop/coins/default_font.hpp"

#include "frame/core/game.hpp"

engine::FontId defaultFont(Game& game) {
  engine::FontId& font = game.globals.defaultFontId;
  if (!game.graphics().fontExists(font))
    font = game.graphics().addFont(game.files(), kDefaultFontFile, kDefaultFontSize);
  return font;
}
