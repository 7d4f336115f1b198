/*
 * Looks up the gate's pictures by name and draws its centred text, fetching the font through one
 * shared handle.
 */
#include "gates/age/age_pictures.hpp"

#include <string>

#include "frame/assets/asset_manifest.hpp"
#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"

engine::SpriteId agePicture(Game& game, std::string_view name) {
  const std::string n(name);
  return loadSprite(game, assets::resourceSpritePath({n, 1}), n);
}

engine::FontId fnt_age(Game& game) {
  // Held by reference, so a font opened here is stored in the globals and later calls find it
  // there.
  engine::FontId& font = game.globals.fnt_age;
  if (!game.graphics().fontExists(font))
    font = game.graphics().addFont(game.files(), kAgeFontFile, kAgeFontSize);
  return font;
}

void drawAgeText(Game& game, float x, float y, std::string_view text, engine::Colour colour) {
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  game.graphics().drawText(fnt_age(game), x, y, text, colour, 1, centred);
}
