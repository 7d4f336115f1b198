#include "engine/sdl/sdl_renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct SdlTex {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  bool target = false;
};

SDL_BlendMode toSdl(BlendMode m) {
  switch (m) {
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Blend: break;
  }
  return SDL_BLENDMODE_BLEND;
}

Uint8 toByte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<Uint8>(v * 255.0f + 0.5f);
}

class SdlRenderer final : public Renderer {
public:
  // Takes ownership of everything passed in.
  SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* canvas, bool videoInit,
              bool smooth, std::string name)
      : window_(window), sdl_(renderer), canvas_(canvas), videoInit_(videoInit), smooth_(smooth),
        name_(std::move(name)) {}

  bool init(int surfaceW, int surfaceH) {
    surface_.target = true;
    if (!makeSurface(surfaceW, surfaceH)) return false;
    setTarget(kNoTexture);
    return true;
  }

  ~SdlRenderer() override {
    for (auto& [h, t] : textures_) SDL_DestroyTexture(t.tex);
    if (surface_.tex) SDL_DestroyTexture(surface_.tex);
    if (white_) SDL_DestroyTexture(white_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (canvas_) SDL_FreeSurface(canvas_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  const char* backendName() const override { return name_.c_str(); }

  TextureHandle createTexture(const Image& image) override {
    if (image.empty()) return kNoTexture;
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) return kNoTexture;
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    prepare(t);
    return add({t, image.width, image.height, false});
  }

  TextureHandle createTarget(int w, int h) override {
    if (w <= 0 || h <= 0) return kNoTexture;
    SDL_Texture* t = newTarget(w, h);
    if (!t) return kNoTexture;
    return add({t, w, h, true});
  }

  void destroyTexture(TextureHandle h) override {
    auto it = textures_.find(h);
    if (it == textures_.end()) return;
    if (h == target_) setTarget(kNoTexture);
    SDL_DestroyTexture(it->second.tex);
    textures_.erase(it);
  }

  bool textureSize(TextureHandle h, int* w, int* hh) const override {
    const SdlTex* t = find(h);
    if (!t) return false;
    if (w) *w = t->w;
    if (hh) *hh = t->h;
    return true;
  }
  std::size_t liveTextureCount() const override { return textures_.size(); }

  void setTarget(TextureHandle h) override {
    if (h == kSurfaceHandle) h = kNoTexture;
    if (h == kWindowTarget) {
      target_ = kWindowTarget;
      SDL_SetRenderTarget(sdl_, nullptr);
      applyClip();
      return;
    }
    const SdlTex* t = find(h);
    if (!t || !t->target) h = kNoTexture, t = &surface_;
    target_ = h;
    SDL_SetRenderTarget(sdl_, t->tex);
    applyClip();
  }
  TextureHandle currentTarget() const override { return target_; }

  void clear(Colour c, float alpha) override {
    SDL_SetRenderDrawColor(sdl_, colourRed(c), colourGreen(c), colourBlue(c), toByte(alpha));
    SDL_RenderClear(sdl_);
  }
  void setBlendMode(BlendMode m) override {
    blendMode_ = m;
    blend_ = toSdl(m);
  }
  void setClip(std::optional<RectF> clip) override {
    clip_ = clip;
    applyClip();
  }

  void drawTriangles(TextureHandle tex, const Vertex* v, int count) override {
    if (count < 3 || !v) return;
    logTriangles(target_, tex, blendMode_, v, count);
    SDL_Texture* t = nullptr;
    if (tex == kNoTexture && blend_ == SDL_BLENDMODE_NONE) {
      // The software renderer blends untextured triangles even with blending off; through a
      // white texel the vertex colour and alpha are copied as they are.
      t = whiteTexel();
      if (t) SDL_SetTextureBlendMode(t, blend_);
    } else if (tex != kNoTexture) {
      const SdlTex* st = find(tex);
      if (!st) return;
      t = st->tex;
      if (t == currentSdlTarget()) return;  // a target cannot be drawn into itself
      SDL_SetTextureBlendMode(t, blend_);
    } else {
      SDL_SetRenderDrawBlendMode(sdl_, blend_);
    }
    count -= count % 3;
    buffer_.resize(static_cast<std::size_t>(count));
    const bool onSurface = target_ == kNoTexture;
    const float ox = onSurface ? viewX_ : 0, oy = onSurface ? viewY_ : 0;
    const float sx = onSurface ? viewSx_ : 1, sy = onSurface ? viewSy_ : 1;
    for (int i = 0; i < count; ++i) {
      SDL_Vertex& o = buffer_[static_cast<std::size_t>(i)];
      o.position = {(v[i].x - ox) * sx, (v[i].y - oy) * sy};
      o.color = {toByte(v[i].r), toByte(v[i].g), toByte(v[i].b), toByte(v[i].a)};
      o.tex_coord = {v[i].u, v[i].v};
    }
    if (tex == kNoTexture && t) {
      // Through the white texture each triangle needs texture coordinates that are not all one
      // point, or the software renderer does not modulate by the vertex alpha.
      for (int i = 0; i + 2 < count; i += 3) {
        SDL_Vertex* tri = &buffer_[static_cast<std::size_t>(i)];
        const float minx = std::min({tri[0].position.x, tri[1].position.x, tri[2].position.x});
        const float miny = std::min({tri[0].position.y, tri[1].position.y, tri[2].position.y});
        const float w = std::max({tri[0].position.x, tri[1].position.x, tri[2].position.x}) - minx;
        const float h = std::max({tri[0].position.y, tri[1].position.y, tri[2].position.y}) - miny;
        for (int k = 0; k < 3; ++k)
          tri[k].tex_coord = {(tri[k].position.x - minx) / std::max(w, 1e-3f),
                              (tri[k].position.y - miny) / std::max(h, 1e-3f)};
      }
    }
    SDL_RenderGeometry(sdl_, t, buffer_.data(), count, nullptr, 0);
  }

  Image readPixels(TextureHandle h) override {
    if (h == kSurfaceHandle) h = kNoTexture;
    if (h == kWindowTarget) {
      if (canvas_) return readOutput();
      int ow = 0, oh = 0;
      SDL_SetRenderTarget(sdl_, nullptr);
      SDL_GetRendererOutputSize(sdl_, &ow, &oh);
      Image img(ow, oh);
      if (ow > 0 && oh > 0)
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), ow * 4);
      setTarget(target_);
      return img;
    }
    const SdlTex* t = h == kNoTexture ? &surface_ : find(h);
    if (!t || !t->target) return {};
    SDL_SetRenderTarget(sdl_, t->tex);
    Image img(t->w, t->h);
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), t->w * 4);
    setTarget(target_);
    return img;
  }

  void resizeSurface(int w, int h) override {
    if (w <= 0 || h <= 0 || (w == surface_.w && h == surface_.h)) return;
    SDL_Texture* old = surface_.tex;
    if (makeSurface(w, h) && old) SDL_DestroyTexture(old);
    setTarget(target_);
  }
  int surfaceWidth() const override { return surface_.w; }
  int surfaceHeight() const override { return surface_.h; }

  void present() override {
    drawSurfaceToWindow();
    showWindow();
  }

  void drawSurfaceToWindow() override {
    logKind(DrawRecord::Kind::SurfaceToWindow, kWindowTarget);
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    if (surface_.w > 0 && surface_.h > 0 && ow > 0 && oh > 0) {
      SDL_FRect dst{0, 0, static_cast<float>(ow), static_cast<float>(oh)};
      if (scaling_ == SurfaceScaling::Letterbox) {
        const float s = std::min(static_cast<float>(ow) / surface_.w, static_cast<float>(oh) / surface_.h);
        dst = {(ow - surface_.w * s) / 2, (oh - surface_.h * s) / 2, surface_.w * s, surface_.h * s};
      }
      // As geometry like every other draw: the software renderer leaves a texture's colour
      // and alpha modulation from its last geometry draw in place for a plain copy.
      SDL_SetTextureBlendMode(surface_.tex, SDL_BLENDMODE_NONE);
      const SDL_Color white{255, 255, 255, 255};
      const float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
      const SDL_Vertex q[6] = {{{x0, y0}, white, {0, 0}}, {{x1, y0}, white, {1, 0}},
                               {{x1, y1}, white, {1, 1}}, {{x0, y0}, white, {0, 0}},
                               {{x1, y1}, white, {1, 1}}, {{x0, y1}, white, {0, 1}}};
      SDL_RenderGeometry(sdl_, surface_.tex, q, 6, nullptr, 0);
    }
    setTarget(target_);
  }

  void* nativeWindow() const override { return window_; }

  void showWindow() override {
    logKind(DrawRecord::Kind::ShowWindow, kWindowTarget);
    if (window_) {
      SDL_SetRenderTarget(sdl_, nullptr);
      SDL_RenderPresent(sdl_);
      setTarget(target_);
    } else {
      SDL_RenderFlush(sdl_);
    }
  }

  void setSurfaceScaling(SurfaceScaling s) override { scaling_ = s; }

  TextureHandle surfaceTexture() const override { return kSurfaceHandle; }

  bool outputSize(int* w, int* h) const override {
    int ow = 0, oh = 0;
    if (canvas_) {
      ow = canvas_->w, oh = canvas_->h;
    } else {
      SDL_GetWindowSizeInPixels(window_, &ow, &oh);
    }
    if (w) *w = ow;
    if (h) *h = oh;
    return true;
  }

  Image readOutput() override {
    if (!canvas_) return {};
    SDL_RenderFlush(sdl_);
    Image img(canvas_->w, canvas_->h);
    SDL_ConvertPixels(canvas_->w, canvas_->h, canvas_->format->format, canvas_->pixels,
                      canvas_->pitch, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), canvas_->w * 4);
    return img;
  }

private:
  static constexpr TextureHandle kSurfaceHandle = 1;

  void prepare(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }

  SDL_Texture* whiteTexel() {
    if (!white_) {
      white_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
      const std::vector<Uint8> px(4 * 4 * 4, 255);
      if (white_) SDL_UpdateTexture(white_, nullptr, px.data(), 4 * 4);
    }
    return white_;
  }

  SDL_Texture* newTarget(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    prepare(t);
    SDL_SetRenderTarget(sdl_, t);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    SDL_SetRenderTarget(sdl_, currentSdlTarget());
    applyClip();
    return t;
  }

  bool makeSurface(int w, int h) {
    SDL_Texture* t = newTarget(w, h);
    if (!t) return false;
    surface_.tex = t;
    surface_.w = w;
    surface_.h = h;
    return true;
  }

  SDL_Texture* currentSdlTarget() const {
    if (target_ == kWindowTarget) return nullptr;
    const SdlTex* t = target_ == kNoTexture ? &surface_ : find(target_);
    return t ? t->tex : surface_.tex;
  }

  void applyClip() {
    if (!clip_) {
      SDL_RenderSetClipRect(sdl_, nullptr);
      return;
    }
    const int x0 = static_cast<int>(std::floor(clip_->x)), y0 = static_cast<int>(std::floor(clip_->y));
    const int x1 = static_cast<int>(std::ceil(clip_->x + clip_->w));
    const int y1 = static_cast<int>(std::ceil(clip_->y + clip_->h));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};  // an empty clip shows nothing
    SDL_RenderSetClipRect(sdl_, &r);
  }

  const SdlTex* find(TextureHandle h) const {
    if (h == kSurfaceHandle) return &surface_;
    auto it = textures_.find(h);
    return it == textures_.end() ? nullptr : &it->second;
  }

  TextureHandle add(const SdlTex& t) {
    const TextureHandle h = next_++;
    textures_.emplace(h, t);
    return h;
  }

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  SDL_Surface* canvas_;
  bool videoInit_;
  bool smooth_;
  std::string name_;
  SdlTex surface_;
  std::unordered_map<TextureHandle, SdlTex> textures_;
  TextureHandle next_ = 2;  // never reused
  TextureHandle target_ = kNoTexture;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  BlendMode blendMode_ = BlendMode::Blend;
  std::optional<RectF> clip_;
  SurfaceScaling scaling_ = SurfaceScaling::Letterbox;
  std::vector<SDL_Vertex> buffer_;
  SDL_Texture* white_ = nullptr;
};

void say(const GfxLog& log, const std::string& line) {
  if (log) log(line);
}

}  // namespace

std::unique_ptr<Renderer> makeSdlRenderer(const SdlWindowConfig& c, GfxLog log) {
  if (c.windowW <= 0 || c.windowH <= 0 || c.surfaceW <= 0 || c.surfaceH <= 0) {
    say(log, "video: no window size given");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    say(log, std::string("video: no display (") + SDL_GetError() + ")");
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (c.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= c.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* w = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   c.windowW, c.windowH, flags);
  if (!w) {
    say(log, std::string("video: no window (") + SDL_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* r = nullptr;
  std::string name = "sdl-accelerated";
  if (!c.forceSoftware) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (c.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    r = SDL_CreateRenderer(w, -1, rflags);
    if (!r) say(log, std::string("video: no accelerated renderer (") + SDL_GetError() + "), using software");
  }
  if (!r) {
    r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    name = "sdl-software";
  }
  if (!r) {
    say(log, std::string("video: no renderer (") + SDL_GetError() + ")");
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto out = std::make_unique<SdlRenderer>(w, r, nullptr, true, c.smooth, name);
  if (!out->init(c.surfaceW, c.surfaceH)) {
    say(log, std::string("video: no application surface (") + SDL_GetError() + ")");
    return nullptr;
  }
  return out;
}

std::unique_ptr<Renderer> makeSdlRenderer(const SdlCanvasConfig& c, GfxLog log) {
  if (c.canvasW <= 0 || c.canvasH <= 0 || c.surfaceW <= 0 || c.surfaceH <= 0) {
    say(log, "video: no canvas size given");
    return nullptr;
  }
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, c.canvasW, c.canvasH, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) {
    say(log, std::string("video: no canvas (") + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(canvas);
  if (!r) {
    say(log, std::string("video: no software renderer (") + SDL_GetError() + ")");
    SDL_FreeSurface(canvas);
    return nullptr;
  }
  auto out = std::make_unique<SdlRenderer>(nullptr, r, canvas, false, false, "sdl-canvas");
  if (!out->init(c.surfaceW, c.surfaceH)) return nullptr;
  return out;
}

}  // namespace engine
