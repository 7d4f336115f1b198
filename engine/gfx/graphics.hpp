#pragma once
// The drawing facade the game and the engine draw through: sprites, shapes, text and effects on
// top of a Renderer backend.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/effects.hpp"
#include "engine/gfx/renderer.hpp"
#include "engine/gfx/sprites.hpp"
#include "engine/gfx/text.hpp"

namespace engine {

class Files;

// A font added to Graphics; 0 is none.
using FontId = std::uint32_t;
constexpr FontId kNoFont = 0;

// How a text is placed at its point: alignment, scale, angle and wrap width (0 = no wrapping).
struct TextLayout {
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  float xscale = 1, yscale = 1;
  float angle = 0;
  int wrapWidth = 0;
};

// One sprite drawn (tests): which sprite, the box of its visible pixels where they landed
// (axis-aligned, in the coordinates of the target: room units on the application surface) and
// the target it went to. A filled rectangle (a dimmer, a panel) is listed too, as kNoSprite.
struct SpriteDraw {
  SpriteId sprite;
  RectF box;
  TextureHandle target = kNoTexture;
};

class Graphics {
public:
  // Without a font engine no font opens (texts draw nothing).
  explicit Graphics(std::unique_ptr<Renderer> renderer, std::unique_ptr<FontEngine> fonts = nullptr);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Renderer& renderer() { return *renderer_; }
  SpriteStore& sprites() { return sprites_; }
  // Where fonts come from (also for the text renderer of the game's texts).
  FontEngine& fonts() { return *fonts_; }

  // Sprite frame at a position; the origin sits at (x, y); negative scales mirror; rotation in
  // degrees counter-clockwise (as on screen with y down, positive = counter-clockwise).
  void drawSprite(SpriteId id, float frame, float x, float y, float xscale = 1, float yscale = 1,
                  float rotation = 0, Colour colour = c_white, float alpha = 1);
  // A part of a frame (left, top, w, h in frame pixels) with its top-left at (x, y).
  void drawSpritePart(SpriteId id, float frame, float left, float top, float w, float h, float x,
                      float y, float xscale = 1, float yscale = 1, Colour colour = c_white,
                      float alpha = 1);
  // Filled rectangle between two corners.
  void drawRect(float x1, float y1, float x2, float y2, Colour colour, float alpha);
  // Filled rectangle between two corners with round corners of `radius` (at most half the shorter
  // side); every pixel is covered once, so a translucent one has one even opacity.
  void drawRoundRect(float x1, float y1, float x2, float y2, float radius, Colour colour,
                     float alpha);
  void drawTriangle(float x1, float y1, float x2, float y2, float x3, float y3, Colour colour,
                    float alpha);
  // A line `width` pixels thick.
  void drawLine(float x1, float y1, float x2, float y2, float width, Colour colour, float alpha);
  // A triangle list (3 vertices each) with per-vertex colour, optionally textured.
  void drawTriangles(TextureHandle tex, const Vertex* vertices, int count);
  void drawTriangles(TextureHandle tex, const std::vector<Vertex>& vertices) {
    drawTriangles(tex, vertices.data(), static_cast<int>(vertices.size()));
  }

  // --- text ------------------------------------------------------------------------------------
  // A TrueType font at a pixel size; kNoFont when it cannot be opened.
  FontId addFont(const std::filesystem::path& path, int size, FontStyle style = FontStyle::Regular);
  FontId addFont(const Files& files, std::string_view rel, int size,
                 FontStyle style = FontStyle::Regular);
  void removeFont(FontId font);
  bool fontExists(FontId font) const;
  // Draws a text (UTF-8, '\n' breaks lines) aligned at (x, y), tinted.
  void drawText(FontId font, float x, float y, std::string_view text, Colour colour = c_white,
                float alpha = 1, const TextLayout& layout = {});
  // Unscaled size of a text in a font; false for an unknown font.
  bool textSize(FontId font, std::string_view text, int wrapWidth, int* w, int* h) const;

  // --- effects ---------------------------------------------------------------------------------
  // Every draw after this goes through the effect until resetEffect (or another setEffect).
  void setEffect(Effect effect) { effect_ = std::move(effect); }
  void resetEffect() { effect_ = std::monostate{}; }
  const Effect& effect() const { return effect_; }
  // Draws a sprite only where a mask sprite, placed by its own position, scale and angle,
  // covers it (the effect shd_draw_with_mask set for one draw).
  void drawWithMask(SpriteId mask, int maskImage, float maskX, float maskY, float maskXScale,
                    float maskYScale, float maskAngle, SpriteId sprite, float image, float x,
                    float y, float xscale, float yscale, float angle, Colour colour, float alpha);

  // --- render targets --------------------------------------------------------------------------
  // A transparent target of w x h pixels; kNoTexture for a size <= 0.
  TextureHandle createSurface(int w, int h);
  void freeSurface(TextureHandle surface);
  bool surfaceExists(TextureHandle surface) const;
  // Makes a target the drawing target (kNoTexture: the application surface; kWindowTarget: the
  // window), remembering the previous one; false (nothing changes) when it does not exist. resetTarget goes back to the previous one; false when none was set.
  bool setTarget(TextureHandle surface);
  bool resetTarget();
  TextureHandle currentTarget() const { return renderer_->currentTarget(); }
  void clear(Colour colour, float alpha = 1) { renderer_->clear(colour, alpha); }
  // Blending off copies every pixel, alpha included, unchanged.
  void setBlendEnabled(bool on);
  bool blendEnabled() const { return blend_; }
  // Draws a target (or the application surface, renderer().surfaceTexture()) like a sprite with
  // its origin at its top-left.
  void drawSurface(TextureHandle surface, float x, float y, float xscale = 1, float yscale = 1,
                   float rotation = 0, Colour colour = c_white, float alpha = 1);
  // A new sprite from a part of a target (copied).
  SpriteId surfaceToSprite(TextureHandle surface, int x, int y, int w, int h, float xorigin,
                           float yorigin);
  // The whole target becomes a sprite as it is, without reading its pixels back: the surface no
  // longer exists (freeSurface on it does nothing) and goes when the sprite is deleted. kNoSprite,
  // the surface left as it was, for one that does not exist or is being drawn into.
  SpriteId surfaceIntoSprite(TextureHandle surface, float xorigin, float yorigin);
  // Saves a target (kNoTexture = the application surface) as PNG in the save area, atomically.
  [[nodiscard]] bool saveSurfacePng(Files& files, TextureHandle surface, std::string_view rel);

  // The end of a frame's drawing, in two steps around the post-draw events.
  // beginWindowDraw: the application surface goes onto the window when auto-draw is on (else
  // the window is cleared to black), and drawing goes to the window, in window pixels.
  // endFrame: the window is shown and drawing goes back to the application surface.
  // A frame that calls neither leaves the window showing the last frame shown.
  void beginWindowDraw();
  void endFrame();

  // Whether the application surface is drawn to the window at the end of the frame.
  void setAutoDrawSurface(bool on) { autoDraw_ = on; }
  bool autoDrawSurface() const { return autoDraw_; }

  // Every sprite and filled rectangle drawn from now on is listed in `log` (nullptr: none).
  void setSpriteDrawLog(std::vector<SpriteDraw>* log) { spriteLog_ = log; }

  // Textures the effects and text keep for reuse (for tests and leak checks).
  std::size_t cachedTextureCount() const;
  // What those caches hold (the memory report): rendered texts and converted or masked
  // pictures, with their bytes at 4 per texel; and the fonts opened for drawn texts.
  struct CacheUsage {
    std::size_t texts = 0, textBytes = 0;
    std::size_t effects = 0, effectBytes = 0;
    std::size_t fonts = 0;
  };
  CacheUsage cacheUsage() const;
  void clearCaches();

private:
  struct Impl;
  void submit(TextureHandle tex, const Vertex* v, int count);
  TextureHandle effectTexture(TextureHandle tex);
  void quad(TextureHandle tex, float w, float h, float xo, float yo, float x, float y, float xs,
            float ys, float rot, Colour c, float alpha, float u0, float v0, float u1, float v1);

  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<FontEngine> fonts_;
  SpriteStore sprites_;
  bool autoDraw_ = true;
  bool blend_ = true;
  Effect effect_;
  std::vector<SpriteDraw>* spriteLog_ = nullptr;
  void logSprite(SpriteId id, const SpriteInfo& info, float l, float t, float r, float b, float x,
                 float y, float xs, float ys, float rot);
  std::vector<TextureHandle> targetStack_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
