#include "frame/utils/screen_to_sprite.hpp"

#include "frame/core/game.hpp"

engine::SpriteId screen_to_sprite(Game& game) {
  if (!game.surfaceExists()) return engine::kNoSprite;
  engine::Renderer& r = game.renderer();
  const int w = r.surfaceWidth(), h = r.surfaceHeight();
  const engine::TextureHandle target = r.createTarget(w, h);
  if (target == engine::kNoTexture) return engine::kNoSprite;
  const engine::TextureHandle previous = r.currentTarget();
  r.setTarget(target);
  r.clear(engine::c_white, 1);
  // Blending off: every pixel, alpha included, is copied unchanged.
  r.setBlendMode(engine::BlendMode::None);
  game.graphics().drawTextureStretched(engine::kSurfaceTexture, 0, 0, static_cast<float>(w),
                                       static_cast<float>(h));
  r.setBlendMode(engine::BlendMode::Blend);
  r.setTarget(previous);
  const engine::SpriteId sprite = game.sprites().fromTarget(target, 0, 0, w, h, w / 2.0f, h / 2.0f);
  r.destroyTexture(target);
  if (sprite.valid()) game.globals.load_res.push_back(sprite);
  return sprite;
}
