// The null backend: runs every draw call and rasterises nothing. Render targets and the
// application surface are CPU images of the right size that read back as their last clear.
#include <unordered_map>

#include "engine/gfx/renderer.hpp"

namespace engine {
namespace {

// Stands for a texture, a render target, the surface or the window alike: a size, whether it may
// be drawn into, and one colour in place of pixels. A texture made from an image keeps its clear
// at zero, because setTarget refuses it and so clear() never reaches it.
struct NullTexture {
  int w = 0, h = 0;
  bool target = false;
  // The colour of the last clear (RGBA); a target starts transparent.
  std::uint8_t clear[4] = {0, 0, 0, 0};
};

// target_ picks what clear() changes and what the draw log names. surface_ and window_ live
// outside textures_, so liveTextureCount() counts created handles alone and destroyTexture()
// cannot remove either of them.
class NullRenderer final : public Renderer {
public:
  NullRenderer(int w, int h) { surface_.w = w, surface_.h = h, surface_.target = true; }

  const char* backendName() const override { return "null"; }

  TextureHandle createTexture(const Image& image) override {
    NullTexture t;
    t.w = image.width;
    t.h = image.height;
    return add(t);
  }
  TextureHandle createTarget(int w, int h) override {
    if (w <= 0 || h <= 0) return kNoTexture;
    NullTexture t;
    t.w = w;
    t.h = h;
    t.target = true;
    return add(t);
  }
  void destroyTexture(TextureHandle t) override {
    // Destroying the current target sends drawing back to the surface, so target_ does not go on
    // naming an erased entry.
    if (t == target_) target_ = kNoTexture;
    textures_.erase(t);
  }
  bool textureSize(TextureHandle t, int* w, int* h) const override {
    if (t == kSurfaceHandle) {
      if (w) *w = surface_.w;
      if (h) *h = surface_.h;
      return true;
    }
    auto it = textures_.find(t);
    if (it == textures_.end()) return false;
    if (w) *w = it->second.w;
    if (h) *h = it->second.h;
    return true;
  }
  std::size_t liveTextureCount() const override { return textures_.size(); }

  void setTarget(TextureHandle target) override {
    // The surface's own handle is folded into kNoTexture, so currentTarget() has one value for the
    // surface; targetPixelsPerUnit() compares against that value to apply the view's scale.
    if (target == kSurfaceHandle) target = kNoTexture;
    if (target == kWindowTarget) {
      target_ = kWindowTarget;
      return;
    }
    auto it = textures_.find(target);
    // An unknown handle, or a texture that came from createTexture, selects the surface instead of
    // failing.
    target_ = (it != textures_.end() && it->second.target) ? target : kNoTexture;
  }
  TextureHandle currentTarget() const override { return target_; }
  void clear(Colour c, float alpha) override {
    NullTexture* t = current();
    t->clear[0] = colourRed(c);
    t->clear[1] = colourGreen(c);
    t->clear[2] = colourBlue(c);
    t->clear[3] = toByte(alpha);
    logClear(target_, alpha);
  }
  void setBlendMode(BlendMode m) override { blend_ = m; }
  void setClip(std::optional<RectF>) override {}
  void drawTriangles(TextureHandle tex, const Vertex* v, int count) override {
    // The vertices go to the draw log and nowhere else, so a draw leaves readPixels() unchanged.
    logTriangles(target_, tex, blend_, v, count);
  }

  Image readPixels(TextureHandle target) override {
    const NullTexture* t = &surface_;
    if (target == kWindowTarget) t = &window_;
    else if (target != kNoTexture && target != kSurfaceHandle) {
      auto it = textures_.find(target);
      // A handle that is not in the table gives an empty image.
      if (it == textures_.end()) return {};
      t = &it->second;
    }
    Image img(t->w, t->h);
    // Copies the clear colour into each pixel when at least one of its bytes is set; a fully zero
    // clear leaves the image as constructed.
    if (t->clear[0] | t->clear[1] | t->clear[2] | t->clear[3]) {
      for (std::size_t i = 0; i < img.rgba.size(); i += 4)
        for (int k = 0; k < 4; ++k) img.rgba[i + k] = t->clear[k];
    }
    return img;
  }

  void resizeSurface(int w, int h) override {
    surface_.w = w;
    surface_.h = h;
  }
  int surfaceWidth() const override { return surface_.w; }
  int surfaceHeight() const override { return surface_.h; }
  void drawSurfaceToWindow() override {
    window_ = surface_;  // the surface's clear stands for its pixels
    logKind(DrawRecord::Kind::SurfaceToWindow, kWindowTarget);
  }
  void showWindow() override { logKind(DrawRecord::Kind::ShowWindow, kWindowTarget); }
  TextureHandle surfaceTexture() const override { return kSurfaceHandle; }
  bool rasterises() const override { return false; }

private:
  static std::uint8_t toByte(float a) {
    // Written as a negated test so that NaN also gives 0; the cast below then sees only values
    // between 0 and 1. For example 0.5 becomes 127.5 + 0.5 = 128.
    if (!(a > 0)) return 0;
    if (a >= 1) return 255;
    return static_cast<std::uint8_t>(a * 255.0f + 0.5f);
  }
  TextureHandle add(const NullTexture& t) {
    const TextureHandle h = next_++;
    textures_.emplace(h, t);
    return h;
  }
  NullTexture* current() {
    if (target_ == kWindowTarget) {
      // The window takes the surface's size at the moment it is cleared, so a clear after
      // resizeSurface() reads back at the new size.
      window_.w = surface_.w, window_.h = surface_.h;
      return &window_;
    }
    if (target_ != kNoTexture) {
      auto it = textures_.find(target_);
      if (it != textures_.end()) return &it->second;
    }
    return &surface_;
  }

  // The surface's own handle; other handles count up from 2 and are never reused.
  static constexpr TextureHandle kSurfaceHandle = 1;
  NullTexture surface_;
  BlendMode blend_ = BlendMode::Blend;
  NullTexture window_;  // no window: the "window" reads back as its last clear, surface-sized
  std::unordered_map<TextureHandle, NullTexture> textures_;
  TextureHandle next_ = 2;  // handles are never reused
  TextureHandle target_ = kNoTexture;
};

}  // namespace

std::unique_ptr<Renderer> makeNullRenderer(int surfaceW, int surfaceH) {
  return std::make_unique<NullRenderer>(surfaceW, surfaceH);
}

}  // namespace engine
