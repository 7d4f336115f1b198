/*
 * Multiplies a picture's opacity by a mask's along one of two routes. cutOutTexture picks the
 * renderer's own alpha multiplication if supported, else reads both textures back and lets
 * cutOutImage do it per pixel. shCutOutTexture wraps this for a single draw and keeps nothing
 * afterwards.
 */
#include "levels/task/shCutOutTexture.hpp"

#include <algorithm>

#include "frame/core/game.hpp"

engine::Image cutOutImage(const engine::Image& texture, const engine::Image& mask) {
  engine::Image out = texture;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      std::uint8_t* p = out.at(x, y);
      const unsigned m = x < mask.width && y < mask.height ? mask.at(x, y)[3] : 0;
      // Adding 127 rounds to the nearest value: 128 * 127 = 16256 gives 64 instead of 63. A mask
      // alpha of 255 leaves the pixel's alpha unchanged.
      p[3] = static_cast<std::uint8_t>((p[3] * m + 127) / 255);
    }
  }
  return out;
}

namespace {

// On the renderer itself: the picture copied into a target, whose alpha the mask's then
// multiplies; pixels outside the mask get none.
engine::TextureHandle cutOutOnTarget(Game& game, engine::TextureHandle texture,
                                     engine::TextureHandle u_mask, engine::TextureHandle into) {
  engine::Graphics& gfx = game.graphics();
  engine::Renderer& renderer = gfx.renderer();
  int w = 0, h = 0, mw = 0, mh = 0, iw = 0, ih = 0;
  if (!renderer.textureSize(texture, &w, &h) || !renderer.textureSize(u_mask, &mw, &mh))
    return engine::kNoTexture;
  // Only a target of exactly the picture's size is drawn into again; otherwise `into` is left
  // untouched, and the caller still has to destroy it.
  const bool reuse = into != engine::kNoTexture && renderer.textureSize(into, &iw, &ih) && iw == w && ih == h;
  const engine::TextureHandle out = reuse ? into : renderer.createTarget(w, h);
  if (out == engine::kNoTexture) return engine::kNoTexture;
  const engine::TextureHandle previous = renderer.currentTarget();
  const bool blend = gfx.blendEnabled();
  renderer.setTarget(out);
  gfx.clear(engine::c_black, 0);
  // With blending off the picture's colour and alpha are copied as they are, not mixed with the
  // cleared target, so the multiplication starts from the true opacity.
  gfx.setBlendEnabled(false);
  gfx.drawSurface(texture, 0, 0);
  renderer.setBlendMode(engine::BlendMode::MultiplyAlpha);
  gfx.drawSurface(u_mask, 0, 0);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float right = static_cast<float>(std::min(mw, w)), bottom = static_cast<float>(std::min(mh, h));
  // The mask's draw does not reach these strips, so they are multiplied by alpha 0. For an 800x600
  // picture and a 700x500 mask, this one covers x 700 to 800 at full height, the next y 500 to 600
  // up to x 700.
  if (right < fw) gfx.drawRect(right, 0, fw, fh, engine::c_black, 0);
  if (bottom < fh) gfx.drawRect(0, bottom, right, fh, engine::c_black, 0);
  gfx.setBlendEnabled(blend);
  renderer.setTarget(previous);
  return out;
}

}  // namespace

engine::TextureHandle cutOutTexture(Game& game, engine::TextureHandle texture,
                                    engine::TextureHandle u_mask, engine::TextureHandle into) {
  engine::Renderer& renderer = game.renderer();
  if (!renderer.rasterises()) return engine::kNoTexture;
  if (renderer.supportsMultiplyAlpha()) return cutOutOnTarget(game, texture, u_mask, into);
  // This route ignores `into` and makes a new texture on each call.
  const engine::Image picture = renderer.readPixels(texture);
  if (picture.empty()) return engine::kNoTexture;
  return renderer.createTexture(cutOutImage(picture, renderer.readPixels(u_mask)));
}

void shCutOutTexture(Game& game, engine::TextureHandle texture, engine::TextureHandle u_mask,
                     float x, float y) {
  engine::Graphics& gfx = game.graphics();
  if (!gfx.renderer().rasterises()) {
    gfx.drawSurface(texture, x, y);
    return;
  }
  // No `into` is passed, so the result belongs to this call alone and is destroyed after the draw.
  const engine::TextureHandle cut = cutOutTexture(game, texture, u_mask);
  if (cut == engine::kNoTexture) return;
  gfx.drawSurface(cut, x, y);
  game.renderer().destroyTexture(cut);
}
