/*
 * Gives the editor its pictures and labels, caching both in EditorGlobals: sprite ids by name,
 * fonts by pixel size. Each cached handle is checked against the engine before use and replaced
 * when the engine no longer has it.
 */
#include "editor/common/editor_look.hpp"

#include <cmath>
#include <string>

#include "frame/assets/asset_manifest.hpp"
#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"

engine::SpriteId editorSprite(Game& game, std::string_view name,
                              std::optional<std::pair<float, float>> origin) {
  EditorGlobals& g = game.globals;
  engine::SpriteStore& store = game.sprites();
  const std::string key(name);
  // A cached id can outlive its picture, so one the store has dropped falls through to a fresh
  // load, whose origin comes from this call.
  if (auto it = g.editorSprites.find(key); it != g.editorSprites.end() && store.exists(it->second))
    return it->second;
  // A name the manifest does not list counts as one image and is loaded as a plain PNG.
  int frames = 1;
  for (const assets::ResourceSprite& r : assets::resourceSprites())
    if (r.name == name) frames = r.frames;
  const std::string path = assets::resourceSpritePath({key, frames});
  engine::SpriteId id = frames > 1 ? store.loadStrip(game.files(), path, frames, 0, 0, 0)
                                   : store.loadPng(game.files(), path);
  // The fallback is not cached: each later call for this name tries the load again and writes the
  // console line again.
  if (!id.valid()) {
    game.console().line(std::string(kSpriteLoadError) + path);
    return sprGear(game);
  }
  const engine::SpriteInfo* info = store.info(id);
  if (origin) store.setOrigin(id, origin->first, origin->second);
  else store.setOrigin(id, info->width / 2.0f, info->height / 2.0f);
  g.editorSprites[key] = id;
  return id;
}

void drawEditorText(Game& game, float x, float y, std::string_view text, float scale,
                    engine::HAlign halign, engine::VAlign valign, engine::Colour colour) {
  if (text.empty()) return;
  // Rounded to whole pixels and at least 1: scale 1.25 gives 13.75, so a font of 14.
  const int size = std::max(1, static_cast<int>(std::lround(kEditorTextSize * scale)));
  // A reference into the map, so the font opened below is stored for the next call.
  engine::FontId& font = game.globals.editorFonts[size];
  engine::Graphics& gfx = game.graphics();
  if (!gfx.fontExists(font)) font = gfx.addFont(engine::kDefaultFontPath, size);
  engine::TextLayout layout;
  layout.halign = halign;
  layout.valign = valign;
  gfx.drawText(font, x, y, text, colour, 1, layout);
}
