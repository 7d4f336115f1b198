/*
 * Multiplies a picture's opacity by a mask's on the CPU: both targets are read back, combined in
 * memory and uploaded as a new texture. The drawing call makes that texture, draws it and destroys
 * it each time, so a still picture is cheaper to cut once and keep.
 */
#include "levels/task/shCutOutTexture.hpp"

#include "frame/core/game.hpp"

engine::Image cutOutImage(const engine::Image& texture, const engine::Image& mask) {
  engine::Image out = texture;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      std::uint8_t* p = out.at(x, y);
      const unsigned m = x < mask.width && y < mask.height ? mask.at(x, y)[3] : 0;
      // Adding 127 rounds to the nearest value: opacity 200 under mask 127 gives (25400 + 127) /
      // 255 = 100, where plain division gives 99. A mask of 255 leaves the opacity unchanged.
      p[3] = static_cast<std::uint8_t>((p[3] * m + 127) / 255);
    }
  }
  return out;
}

engine::TextureHandle cutOutTexture(Game& game, engine::TextureHandle texture,
                                    engine::TextureHandle u_mask) {
  engine::Renderer& renderer = game.renderer();
  if (!renderer.rasterises()) return engine::kNoTexture;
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
  const engine::TextureHandle cut = cutOutTexture(game, texture, u_mask);
  if (cut == engine::kNoTexture) return;
  gfx.drawSurface(cut, x, y);
  game.renderer().destroyTexture(cut);
}
