#pragma once
// The drawing facade the game and the engine draw through: sprites, shapes, text and effects on
// top of a Renderer backend.
#include <memory>
#include <string>

#include "engine/gfx/renderer.hpp"
#include "engine/gfx/sprites.hpp"

namespace engine {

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

  // Whether the application surface is drawn to the window at the end of the frame.
  void setAutoDrawSurface(bool on) { autoDraw_ = on; }
  bool autoDrawSurface() const { return autoDraw_; }

private:
  std::unique_ptr<Renderer> renderer_;
  SpriteStore sprites_;
  bool autoDraw_ = true;
};

}  // namespace engine
