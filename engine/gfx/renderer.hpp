#pragma once
// The renderer backend interface. Everything the game draws ends up as triangle lists with
// per-vertex colour, optionally textured; sprites, text, skeletons and effects are built on top.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/types.hpp"

namespace engine {

// Blend: the usual "over"; None: a copy, alpha included; Add: colours added; MultiplyAlpha: the
// target keeps its colours and its alpha is multiplied by the drawn alpha (a mask cut out of
// what is there), on renderers that support it (supportsMultiplyAlpha).
enum class BlendMode { Blend, None, Add, MultiplyAlpha };

// How the application surface fills the window: keeping its shape (bars at the sides or top
// and bottom) or stretched to the whole window.
enum class SurfaceScaling { Letterbox, Stretch };

// One entry of a renderer's draw log (tests): what was drawn where.
struct DrawRecord {
  enum class Kind { Clear, Triangles, SurfaceToWindow, ShowWindow };
  Kind kind = Kind::Triangles;
  TextureHandle target = kNoTexture;   // kNoTexture = the application surface
  TextureHandle texture = kNoTexture;  // triangles only
  BlendMode blend = BlendMode::Blend;
  int vertices = 0;
  float alpha = 1;  // of the first vertex (or of the clear)
  RectF bounds;     // of the vertices
};

// What a backend's textures hold, in bytes at 4 per texel (the memory report): pictures with a
// texture of their own, render targets (the application surface included), and shared atlas
// pages with the bytes of the pictures placed on them.
struct TextureUsage {
  std::size_t textures = 0, textureBytes = 0;
  std::size_t targets = 0, targetBytes = 0;
  std::size_t pages = 0, pageBytes = 0;
  std::size_t pagePictures = 0, pagePictureBytes = 0;
};

class Renderer {
public:
  virtual ~Renderer() = default;

  virtual const char* backendName() const = 0;

  // The view: drawing into the application surface maps room position p to
  // (p - origin) * scale. Render targets and the window are drawn in their own pixels.
  void setSurfaceView(float originX, float originY, float scaleX = 1, float scaleY = 1) {
    viewX_ = originX;
    viewY_ = originY;
    viewSx_ = scaleX;
    viewSy_ = scaleY;
  }
  float surfaceViewX() const { return viewX_; }
  float surfaceViewY() const { return viewY_; }
  // Target pixels per room unit on the current target: the view's scale on the surface, 1 on
  // any other.
  float targetPixelsPerUnit() const {
    return currentTarget() == kNoTexture ? (viewSx_ > viewSy_ ? viewSx_ : viewSy_) : 1.0f;
  }

  // Textures from CPU images (kept by the backend until destroyed).
  virtual TextureHandle createTexture(const Image& image) = 0;
  // Fills rows [y, y + rows) of a picture into `dst` (RGBA, its width * 4 bytes a row); false
  // when its pixels cannot be had.
  using RowFill = std::function<bool(int y, int rows, std::uint8_t* dst)>;
  // The same texture as createTexture gives for a w x h picture, its pixels asked for a band of
  // rows at a time, top to bottom, so that a big picture never has to be held whole on the CPU
  // side besides its texture. kNoTexture when `fill` fails. This version fills a whole image.
  virtual TextureHandle createTextureInBands(int w, int h, const RowFill& fill) {
    if (w <= 0 || h <= 0) return kNoTexture;
    Image image(w, h);
    if (!fill(0, h, image.rgba.data())) return kNoTexture;
    return createTexture(image);
  }
  // Where a texture's pixels can be had again: each call a fill from the top (nullptr when they
  // cannot be had any more). A renderer may then give back the storage of a texture that its
  // draws have not shown for a while (drawn under opaque pictures), and make it again from
  // `source` when a draw shows it. This version keeps every texture as it is.
  using RefillSource = std::function<RowFill()>;
  virtual void setRefill(TextureHandle t, RefillSource source) {}
  // A transparent render target of w x h pixels that can also be drawn as a texture.
  virtual TextureHandle createTarget(int w, int h) = 0;
  virtual void destroyTexture(TextureHandle t) = 0;
  virtual bool textureSize(TextureHandle t, int* w, int* h) const = 0;
  virtual std::size_t liveTextureCount() const = 0;
  // The texture lies in storage shared with other pictures (an atlas page): destroyed alone, it
  // frees no memory.
  virtual bool sharesStorage(TextureHandle t) const { return false; }
  virtual TextureUsage textureUsage() const { return {}; }

  // Where drawing goes: a render target, kNoTexture for the application surface, or
  // kWindowTarget for the window itself.
  virtual void setTarget(TextureHandle target) = 0;
  virtual TextureHandle currentTarget() const = 0;
  virtual void clear(Colour c, float alpha) = 0;
  virtual void setBlendMode(BlendMode m) = 0;
  // Clip rectangle in pixels of the current target; nullopt = none.
  virtual void setClip(std::optional<RectF> clip) = 0;

  // Draws a triangle list (3 vertices per triangle) with an optional texture.
  virtual void drawTriangles(TextureHandle tex, const Vertex* vertices, int count) = 0;

  // Reads back the pixels of a target (kNoTexture = the application surface).
  virtual Image readPixels(TextureHandle target) = 0;

  // The application surface: the room-sized canvas all drawing goes to by default.
  virtual void resizeSurface(int w, int h) = 0;
  virtual int surfaceWidth() const = 0;
  virtual int surfaceHeight() const = 0;
  // Shows the application surface in the window (letter-boxed to the window's size):
  // drawSurfaceToWindow() then showWindow(). Backends without a window keep the frame for
  // readPixels.
  virtual void present() {
    drawSurfaceToWindow();
    showWindow();
  }
  // Clears the window to black and draws the application surface onto it, scaled.
  virtual void drawSurfaceToWindow() {}
  // Shows what was drawn to the window (without drawing the surface again).
  virtual void showWindow() {}
  virtual void setSurfaceScaling(SurfaceScaling s) {}

  // The application surface as a texture that can be drawn into other targets (e.g. to take a
  // snapshot of the screen). setTarget(surfaceTexture()) is the same as setTarget(kNoTexture).
  virtual TextureHandle surfaceTexture() const { return kNoTexture; }
  // False for backends that put no pixels anywhere (the null one): effects skip their CPU work.
  virtual bool rasterises() const { return true; }
  // BlendMode::MultiplyAlpha draws as it says (else such draws draw nothing).
  virtual bool supportsMultiplyAlpha() const { return false; }
  // Size of the window (or canvas) the surface is presented to; false without one.
  virtual bool outputSize(int* w, int* h) const { return false; }
  // The pixels of the presented output (the canvas backend only; empty elsewhere).
  virtual Image readOutput() { return {}; }

  // The platform window (an SDL_Window*), or nullptr without one (headless, null backend).
  virtual void* nativeWindow() const { return nullptr; }

  // Backends that support it append every clear, draw and window step here (nullptr = off).
  void setDrawLog(std::vector<DrawRecord>* log) { drawLog_ = log; }

protected:
  void logKind(DrawRecord::Kind kind, TextureHandle target = kNoTexture) {
    if (!drawLog_) return;
    DrawRecord r;
    r.kind = kind;
    r.target = target;
    drawLog_->push_back(r);
  }
  void logClear(TextureHandle target, float alpha) {
    if (!drawLog_) return;
    DrawRecord r;
    r.kind = DrawRecord::Kind::Clear;
    r.target = target;
    r.alpha = alpha;
    drawLog_->push_back(r);
  }
  void logTriangles(TextureHandle target, TextureHandle tex, BlendMode blend, const Vertex* v,
                    int count);

private:
  std::vector<DrawRecord>* drawLog_ = nullptr;

protected:
  float viewX_ = 0, viewY_ = 0, viewSx_ = 1, viewSy_ = 1;
};

// Backends.
std::unique_ptr<Renderer> makeNullRenderer(int surfaceW, int surfaceH);

}  // namespace engine
