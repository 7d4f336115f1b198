#pragma once
// The drawing facade the game and the engine draw through: sprites, shapes, text and effects on
// top of a Renderer backend.
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/renderer.hpp"
#include "engine/gfx/sprites.hpp"

namespace engine {

// Where a mask sprite stands in the room: its frame, position, scales and angle (degrees).
struct MaskPlacement {
  SpriteId sprite;
  float frame = 0;
  float x = 0, y = 0;
  float xscale = 1, yscale = 1;
  float angle = 0;
};

class Graphics {
public:
  explicit Graphics(std::unique_ptr<Renderer> renderer);
  ~Graphics();

  Renderer& renderer() { return *renderer_; }
  SpriteStore& sprites() { return sprites_; }

  // Sprite frame at a position; the origin sits at (x, y); negative scales mirror; rotation in
  // degrees counter-clockwise (as on screen with y down, positive = counter-clockwise).
  void drawSprite(SpriteId id, float frame, float x, float y, float xscale = 1, float yscale = 1,
                  float rotation = 0, Colour colour = c_white, float alpha = 1);
  void drawRect(float x1, float y1, float x2, float y2, Colour colour, float alpha);
  void drawTriangle(float x1, float y1, float x2, float y2, float x3, float y3, Colour colour,
                    float alpha);

  // A whole texture (kSurfaceTexture: the application surface) stretched over a rectangle of
  // the current target, with alpha.
  void drawTextureStretched(TextureHandle tex, float x, float y, float w, float h,
                            float alpha = 1);

  // The sprite drawn as drawSprite does, but only where the mask covers it: each pixel's
  // opacity is multiplied by the mask's opacity at the same room position (nothing outside the
  // mask). The composite is cached while the inputs and their relative placement repeat.
  void drawSpriteMasked(const MaskPlacement& mask, SpriteId id, float frame, float x, float y,
                        float xscale = 1, float yscale = 1, float rotation = 0,
                        Colour colour = c_white, float alpha = 1);
  std::size_t maskedCacheSize() const { return masked_.size(); }

  // Whether the application surface is drawn to the window at the end of the frame.
  void setAutoDrawSurface(bool on) { autoDraw_ = on; }
  bool autoDrawSurface() const { return autoDraw_; }

private:
  std::unique_ptr<Renderer> renderer_;
  SpriteStore sprites_;
  bool autoDraw_ = true;

  struct MaskedEntry {
    SpriteId mask, sprite;
    int maskFrame = 0, frame = 0;
    // The mask's placement relative to the sprite's position, and both transforms.
    float dx = 0, dy = 0, mxs = 1, mys = 1, mangle = 0, xs = 1, ys = 1, angle = 0;
    SpriteId composite;
    std::uint64_t lastUse = 0;
  };
  std::vector<MaskedEntry> masked_;
  std::uint64_t maskedUse_ = 0;
};

}  // namespace engine
