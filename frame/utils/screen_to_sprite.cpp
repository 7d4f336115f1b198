#include "frame/utils/screen_to_sprite.hpp"

#include "frame/core/game.hpp"

engine::SpriteId screen_to_sprite(Game& game) {
  if (!game.surfaceExists()) return engine::kNoSprite;
  engine::Graphics& gfx = game.graphics();
  engine::Renderer& r = game.renderer();
  const int w = r.surfaceWidth(), h = r.surfaceHeight();
  const engine::TextureHandle surface = gfx.createSurface(w, h);
  if (surface == engine::kNoTexture || !gfx.setTarget(surface)) {
    gfx.freeSurface(surface);
    return engine::kNoSprite;
  }
  gfx.clear(engine::c_white, 1);
  // Blending off: every pixel, alpha included, is copied unchanged.
  gfx.setBlendEnabled(false);
  gfx.drawSurface(r.surfaceTexture(), 0, 0);
  gfx.setBlendEnabled(true);
  gfx.resetTarget();
  // The copy itself becomes the sprite: no read-back, and no second texture made from it.
  const engine::SpriteId sprite = gfx.surfaceIntoSprite(surface, w / 2.0f, h / 2.0f);
  if (sprite.valid())
    game.globals.load_res.push_back(sprite);
  else
    gfx.freeSurface(surface);
  return sprite;
}
