#include "engine/sdl/sdl_renderer.hpp"

#include <SDL.h>

#include "engine/gfx/atlas_packer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// A rectangle of whole pixels, [x0, x1) x [y0, y1).
struct IRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool operator==(const IRect&) const = default;
};

IRect intersect(const IRect& a, const IRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

struct SdlTex {
  SdlTex() = default;
  SdlTex(SDL_Texture* t, int width, int height, bool isTarget) : tex(t), w(width), h(height), target(isTarget) {}
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  bool target = false;
  // Texels that are all fully opaque and texels that are all fully transparent (a rectangle
  // inside the image each), when the image is big enough for them to matter.
  std::optional<IRect> opaque, clear;
  std::vector<IRect> moreOpaque;  // further opaque rectangles, smaller than `opaque`
  // The texels that are not fully transparent, when that is less than the whole picture (an
  // empty rectangle for a picture with none).
  std::optional<IRect> content;
  // A picture on a shared atlas page: where it lies there, and how its own texture coordinates
  // map onto the page's (tex is then the page's texture).
  AtlasPacker::Place place;
  float u0 = 0, v0 = 0, du = 1, dv = 1;
  bool onPage() const { return place.page >= 0; }
  // A picture whose pixels can be had again: while its draws show nothing of it for a while its
  // texture is given back (tex nullptr, all else kept), and made again when a draw shows it. Per
  // frame: whether it was drawn, and shown; and for how many frames in a row it was only hidden.
  Renderer::RefillSource refill;
  bool asked = false, shown = false;
  int hiddenFrames = 0;
};

// Rectangles of 8 x 8 blocks marked in `solid` (bw x bh blocks), in texels, biggest first: the
// largest, then the largest of what is left while they are not much smaller than the picture, up
// to `most` of them. Takes the marks of the rectangles it finds off.
std::vector<IRect> largestBlockRects(std::vector<std::uint8_t>& solid, int bw, int bh, int most,
                                     int block) {
  // The largest rectangle of blocks still marked, under the histogram of each block row.
  std::vector<int> height(static_cast<std::size_t>(bw) + 1, 0), stack;
  auto largest = [&] {
    std::fill(height.begin(), height.end(), 0);
    IRect best;
    for (int by = 0; by < bh; ++by) {
      for (int bx = 0; bx < bw; ++bx)
        height[bx] = solid[static_cast<std::size_t>(by) * bw + bx] ? height[bx] + 1 : 0;
      stack.clear();
      for (int bx = 0; bx <= bw; ++bx) {
        while (!stack.empty() && height[stack.back()] >= height[bx]) {
          const int hgt = height[stack.back()];
          stack.pop_back();
          const int left = stack.empty() ? 0 : stack.back() + 1;
          const IRect r{left, by + 1 - hgt, bx, by + 1};
          if (r.area() > best.area()) best = r;
        }
        stack.push_back(bx);
      }
    }
    return best;
  };
  std::vector<IRect> found;
  const long long smallest = std::max<long long>(64, static_cast<long long>(bw) * bh / 32);
  while (static_cast<int>(found.size()) < most) {
    const IRect best = largest();
    if (best.empty() || (!found.empty() && best.area() < smallest)) break;
    found.push_back(IRect{best.x0 * block, best.y0 * block, best.x1 * block, best.y1 * block});
    for (int by = best.y0; by < best.y1; ++by)
      std::fill_n(&solid[static_cast<std::size_t>(by) * bw + best.x0], best.x1 - best.x0, std::uint8_t{0});
  }
  return found;
}

// What the renderer keeps of a picture's texels besides the texture, gathered a band of rows at
// a time (top to bottom): the 8 x 8 blocks whose texels are all fully opaque, and all fully
// transparent, and the bounds of the texels that are not transparent. Images too small for the
// blocks to matter (under 8 x 8 blocks) get no rectangles: their draws hide or skip too little.
class SolidScan {
public:
  static constexpr int kBlock = 8;

  SolidScan(int w, int h)
      : w_(w), h_(h), bw_(w / kBlock), bh_(h / kBlock), blocks_(bw_ >= 8 && bh_ >= 8),
        content_{w, h, 0, 0} {
    if (blocks_) {
      opaque_.assign(static_cast<std::size_t>(bw_) * bh_, 1);
      clear_ = opaque_;
    }
  }

  // Rows [y, y + rows) of the picture, its width * 4 bytes a row.
  void addRows(const std::uint8_t* rgba, int y, int rows) {
    for (int r = 0; r < rows; ++r, ++y) {
      const std::uint8_t* row = rgba + static_cast<std::size_t>(r) * w_ * 4;
      const bool inBlocks = blocks_ && y < bh_ * kBlock;
      std::uint8_t* op = inBlocks ? &opaque_[static_cast<std::size_t>(y / kBlock) * bw_] : nullptr;
      std::uint8_t* cl = inBlocks ? &clear_[static_cast<std::size_t>(y / kBlock) * bw_] : nullptr;
      for (int x = 0; x < w_; ++x) {
        const std::uint8_t a = row[4 * x + 3];
        if (inBlocks && x < bw_ * kBlock) {
          if (a != 255) op[x / kBlock] = 0;
          if (a != 0) cl[x / kBlock] = 0;
        }
        if (a == 0) continue;
        content_ = {std::min(content_.x0, x), std::min(content_.y0, y), std::max(content_.x1, x + 1),
                    std::max(content_.y1, y + 1)};
      }
    }
  }

  // The picture's opaque and fully transparent rectangles and its content put into `t`.
  SdlTex finish(SdlTex t, int moreHides) {
    if (blocks_) {
      std::vector<IRect> opaque = largestBlockRects(opaque_, bw_, bh_, 1 + moreHides, kBlock);
      if (!opaque.empty()) {
        t.opaque = opaque.front();
        t.moreOpaque.assign(opaque.begin() + 1, opaque.end());
      }
      std::vector<IRect> clear = largestBlockRects(clear_, bw_, bh_, 1, kBlock);
      if (!clear.empty()) t.clear = clear.front();
    }
    IRect c = content_;
    if (c.empty()) c = {};
    if (!(c == IRect{0, 0, w_, h_})) t.content = c;
    return t;
  }

private:
  int w_, h_, bw_, bh_;
  bool blocks_;
  std::vector<std::uint8_t> opaque_, clear_;
  IRect content_;
};

SDL_BlendMode toSdl(BlendMode m) {
  switch (m) {
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::MultiplyAlpha:
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD);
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
              bool smooth, bool leaveOutHidden, bool atlas, std::string name)
      : window_(window), sdl_(renderer), canvas_(canvas), videoInit_(videoInit), smooth_(smooth),
        leaveOutHidden_(leaveOutHidden), name_(std::move(name)) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(sdl_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Through a GL driver every change of texture between draws costs driver work of its own,
    // and draws of one texture go to it together, so small pictures share atlas pages. The
    // software renderers keep a texture per picture: their sampling of a scaled picture
    // follows its own size.
    const int page = std::min({kAtlasPage, info.max_texture_width > 0 ? info.max_texture_width : kAtlasPage,
                               info.max_texture_height > 0 ? info.max_texture_height : kAtlasPage});
    if (atlas && !software_ && page >= 256) atlas_.emplace(page, kAtlasGutter);
    // SDL's software renderer has no blend modes of its own making.
    if (SDL_Texture* probe = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
      multiplyAlpha_ = SDL_SetTextureBlendMode(probe, toSdl(BlendMode::MultiplyAlpha)) == 0;
      SDL_DestroyTexture(probe);
    }
    const std::string_view backend = info.name ? info.name : "";
    if (backend == "opengl")
      detachTarget_ = reinterpret_cast<FramebufferTexture2D>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
    else if (backend == "opengles2")
      detachTarget_ = reinterpret_cast<FramebufferTexture2D>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  }

  bool init(int surfaceW, int surfaceH) {
    surface_.target = true;
    if (!makeSurface(surfaceW, surfaceH)) return false;
    setTarget(kNoTexture);
    return true;
  }

  ~SdlRenderer() override {
    for (auto& [h, t] : textures_)
      if (!t.onPage() && t.tex) SDL_DestroyTexture(t.tex);
    for (SDL_Texture* page : pages_)
      if (page) SDL_DestroyTexture(page);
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
    if (auto onPage = placeOnPage(image)) return add(*onPage);
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) return kNoTexture;
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    prepare(t);
    return add(withSolids(SdlTex{t, image.width, image.height, false}, image));
  }

  TextureHandle createTextureInBands(int w, int h, const RowFill& fill) override {
    // Pictures for the atlas pages are small: they are put there whole.
    if (w <= 0 || h <= 0 || (atlas_ && atlas_->fits(w, h))) return Renderer::createTextureInBands(w, h, fill);
    SolidScan scan(w, h);
    SDL_Texture* t = textureInBands(w, h, fill, &scan);
    if (!t) return kNoTexture;
    return add(scan.finish(SdlTex{t, w, h, false}, kMoreHides));
  }

  void setRefill(TextureHandle h, RefillSource source) override {
    auto it = textures_.find(h);
    if (it == textures_.end() || it->second.onPage() || it->second.target) return;
    it->second.refill = std::move(source);
  }

  TextureHandle createTarget(int w, int h) override {
    if (w <= 0 || h <= 0) return kNoTexture;
    flush();
    // SDL's GL renderers draw into every target of one size through one framebuffer object.
    // Shared with the application surface, that framebuffer switches between the surface and
    // the target in the middle of a frame (a snapshot of the screen), and the GL driver (Mesa's
    // llvmpipe here) then keeps the target's pixels, and the pages drawn in that frame, after
    // they are deleted. A target of the surface's size is made one row taller, so that it gets
    // a framebuffer of its own; the row is never drawn, sampled or read.
    const int texH = detachTarget_ && w == surface_.w && h == surface_.h ? h + 1 : h;
    SDL_Texture* t = newTarget(w, texH);
    if (!t) return kNoTexture;
    SdlTex target{t, w, h, true};
    target.dv = static_cast<float>(h) / static_cast<float>(texH);
    return add(target);
  }

  void destroyTexture(TextureHandle h) override {
    auto it = textures_.find(h);
    if (it == textures_.end()) return;
    flush();
    if (h == target_) setTarget(kNoTexture);
    if (it->second.onPage()) {
      releasePlace(it->second.place);
    } else if (it->second.target) {
      destroyTarget(it->second.tex);
    } else if (it->second.tex) {
      SDL_DestroyTexture(it->second.tex);
    }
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
  bool sharesStorage(TextureHandle h) const override {
    const SdlTex* t = find(h);
    return t && t->onPage();
  }

  TextureUsage textureUsage() const override {
    TextureUsage u;
    auto bytes = [](int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; };
    u.targets = 1;
    u.targetBytes = bytes(surface_.w, surface_.h);
    for (const auto& [h, t] : textures_) {
      if (t.onPage()) {
        ++u.pagePictures;
        u.pagePictureBytes += bytes(t.w, t.h);
      } else if (t.target) {
        ++u.targets;
        u.targetBytes += bytes(t.w, t.h);
      } else if (t.tex) {
        ++u.textures;
        u.textureBytes += bytes(t.w, t.h);
      }
    }
    for (SDL_Texture* page : pages_)
      if (page) {
        ++u.pages;
        u.pageBytes += bytes(atlas_->pageSize(), atlas_->pageSize());
      }
    return u;
  }

  void setTarget(TextureHandle h) override {
    if (h == kSurfaceHandle) h = kNoTexture;
    if (h == kWindowTarget) {
      if (h != target_) flush();
      target_ = kWindowTarget;
      SDL_SetRenderTarget(sdl_, nullptr);
      applyClip();
      return;
    }
    const SdlTex* t = find(h);
    if (!t || !t->target) h = kNoTexture, t = &surface_;
    if (h != target_) flush();
    target_ = h;
    SDL_SetRenderTarget(sdl_, t->tex);
    applyClip();
  }
  TextureHandle currentTarget() const override { return target_; }

  void clear(Colour c, float alpha) override {
    flush();
    SDL_SetRenderDrawColor(sdl_, colourRed(c), colourGreen(c), colourBlue(c), toByte(alpha));
    SDL_RenderClear(sdl_);
  }
  void setBlendMode(BlendMode m) override {
    blendMode_ = m;
    blend_ = toSdl(m);
  }
  bool supportsMultiplyAlpha() const override { return multiplyAlpha_; }
  void setClip(std::optional<RectF> clip) override {
    clip_ = clip;
    applyClip();
  }

  // Draws wait in a list until the target changes or its pixels are needed; then a draw that
  // later fully opaque draws cover is left out, and one they partly cover is cut to what still
  // shows. What ends up on the target is the same, pixel for pixel.
  void drawTriangles(TextureHandle tex, const Vertex* v, int count) override {
    if (count < 3 || !v) return;
    logTriangles(target_, tex, blendMode_, v, count);
    if (blendMode_ == BlendMode::MultiplyAlpha && !multiplyAlpha_) return;
    SDL_Texture* t = nullptr;
    SdlTex* st = nullptr;
    if (tex == kNoTexture && (atlas_ || blend_ == SDL_BLENDMODE_NONE)) {
      // The software renderer blends untextured triangles even with blending off; through a
      // white texel the vertex colour and alpha are copied as they are. With atlas pages every
      // untextured draw goes through the white texels on a page, like the pictures around it.
      t = whiteTexel();
    } else if (tex != kNoTexture) {
      st = find(tex);
      if (!st) return;
      t = st->tex;
      if (t && t == currentSdlTarget()) return;  // a target cannot be drawn into itself
      st->asked = true;
    }
    count -= count % 3;
    const std::size_t first = vertices_.size();
    vertices_.resize(first + static_cast<std::size_t>(count));
    SDL_Vertex* out = &vertices_[first];
    const bool onSurface = target_ == kNoTexture;
    const float ox = onSurface ? viewX_ : 0, oy = onSurface ? viewY_ : 0;
    const float sx = onSurface ? viewSx_ : 1, sy = onSurface ? viewSy_ : 1;
    bool allClear = true, allSolid = true;
    for (int i = 0; i < count; ++i) {
      SDL_Vertex& o = out[i];
      o.position = {(v[i].x - ox) * sx, (v[i].y - oy) * sy};
      o.color = {toByte(v[i].r), toByte(v[i].g), toByte(v[i].b), toByte(v[i].a)};
      o.tex_coord = {v[i].u, v[i].v};
      allClear = allClear && o.color.a == 0;
      allSolid = allSolid && o.color.a == 255;
    }
    // Blended (or added) at no opacity nothing changes.
    const bool over = blend_ == SDL_BLENDMODE_BLEND || blend_ == SDL_BLENDMODE_ADD;
    if (allClear && over) {
      vertices_.resize(first);
      return;
    }
    if (tex == kNoTexture && t && atlas_) {
      const SdlTex& w = whiteOnPage_;
      for (int i = 0; i < count; ++i) out[i].tex_coord = {w.u0 + w.du / 2, w.v0 + w.dv / 2};
    } else if (tex == kNoTexture && t) {
      // Through the white texture each triangle needs texture coordinates that are not all one
      // point, or the software renderer does not modulate by the vertex alpha.
      for (int i = 0; i + 2 < count; i += 3) {
        SDL_Vertex* tri = &out[i];
        const float minx = std::min({tri[0].position.x, tri[1].position.x, tri[2].position.x});
        const float miny = std::min({tri[0].position.y, tri[1].position.y, tri[2].position.y});
        const float w = std::max({tri[0].position.x, tri[1].position.x, tri[2].position.x}) - minx;
        const float h = std::max({tri[0].position.y, tri[1].position.y, tri[2].position.y}) - miny;
        for (int k = 0; k < 3; ++k)
          tri[k].tex_coord = {(tri[k].position.x - minx) / std::max(w, 1e-3f),
                              (tri[k].position.y - miny) / std::max(h, 1e-3f)};
      }
    }
    Pending p;
    p.tex = t;
    p.picture = st && st->refill ? st : nullptr;
    p.blend = blend_;
    p.first = first;
    p.count = count;
    p.clip = sdlClip();
    p.visible = visibleRect(out, count, p.clip);
    if (p.visible.empty()) {
      vertices_.resize(first);
      return;
    }
    const bool opaqueBlend = blend_ == SDL_BLENDMODE_BLEND || blend_ == SDL_BLENDMODE_NONE;
    if (allSolid && opaqueBlend && count == 6) {
      if (tex == kNoTexture)
        p.hides = showingOnly(out, IRect{0, 0, 1, 1}, 1, 1, true, p.visible);
      else if (st->opaque)
        p.hides = showingOnly(out, *st->opaque, st->w, st->h, false, p.visible);
      if (st && p.hides) {
        for (const IRect& o : st->moreOpaque)
          if (auto h = showingOnly(out, o, st->w, st->h, false, p.visible); h && p.moreCount < kMoreHides)
            p.moreHides[static_cast<std::size_t>(p.moreCount++)] = *h;
      }
    }
    // The software renderer, clipped, samples a scaled picture at other texels than unclipped;
    // there only rectangles drawn at their own size are cut.
    Quad q;
    p.mayCut = !software_ ||
               (count == 6 && (st ? unscaled(out, st->w, st->h) : uprightQuad(out, true, q)));
    // Blended, a picture's fully transparent border leaves the target as it is: the draw keeps to
    // the pixels its other texels (filtered) can reach.
    if (leaveOutHidden_ && over && p.mayCut && st && st->content) {
      if (std::optional<IRect> reach = contentReach(out, count, *st)) {
        const IRect kept = intersect(p.visible, *reach);
        if (kept.empty()) {
          vertices_.resize(first);
          return;
        }
        if (p.visible.area() - kept.area() >= kMinTrim) {
          p.visible = kept;
          p.trimmed = true;
          if (p.hides) p.hides = intersect(*p.hides, kept);
          for (int k = 0; k < p.moreCount; ++k)
            p.moreHides[static_cast<std::size_t>(k)] = intersect(p.moreHides[static_cast<std::size_t>(k)], kept);
        }
      }
    }
    // Blended, fully transparent texels leave the target as it is.
    if (over && count == 6 && st && st->clear)
      p.blank = showingOnly(out, *st->clear, st->w, st->h, false, p.visible);
    // Everything above looked at the picture's own texture coordinates; on a page they move to
    // the picture's place there, and on a target with a row to spare, to the rows it shows.
    if (st && (st->onPage() || st->du != 1 || st->dv != 1)) {
      for (int i = 0; i < count; ++i)
        out[i].tex_coord = {st->u0 + out[i].tex_coord.x * st->du, st->v0 + out[i].tex_coord.y * st->dv};
    }
    pending_.push_back(p);
  }

  Image readPixels(TextureHandle h) override {
    flush();
    if (h == kSurfaceHandle) h = kNoTexture;
    if (h == kWindowTarget) {
      if (canvas_) return readOutput();
      int ow = 0, oh = 0;
      SDL_SetRenderTarget(sdl_, nullptr);
      SDL_GetRendererOutputSize(sdl_, &ow, &oh);
      Image img(ow, oh);
      readRows(img);
      setTarget(target_);
      return img;
    }
    const SdlTex* t = h == kNoTexture ? &surface_ : find(h);
    if (!t || !t->target) return {};
    SDL_SetRenderTarget(sdl_, t->tex);
    Image img(t->w, t->h);
    readRows(img);
    setTarget(target_);
    return img;
  }

  // The current target's pixels from its top-left corner into `img`, a band of rows at a time:
  // SDL reads each call into a buffer of its own first, and a whole screen at once would hold a
  // second copy of it for the moment.
  void readRows(Image& img) {
    constexpr int kBand = 64;
    for (int y = 0; y < img.height; y += kBand) {
      const SDL_Rect band{0, y, img.width, std::min(kBand, img.height - y)};
      SDL_RenderReadPixels(sdl_, &band, SDL_PIXELFORMAT_RGBA32, img.at(0, y), img.width * 4);
    }
  }

  void resizeSurface(int w, int h) override {
    if (w <= 0 || h <= 0 || (w == surface_.w && h == surface_.h)) return;
    flush();
    SDL_Texture* old = surface_.tex;
    if (makeSurface(w, h) && old) destroyTarget(old);
    setTarget(target_);
  }
  int surfaceWidth() const override { return surface_.w; }
  int surfaceHeight() const override { return surface_.h; }

  void drawSurfaceToWindow() override {
    logKind(DrawRecord::Kind::SurfaceToWindow, kWindowTarget);
    flush();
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
    flush();
    giveBackHidden();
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
    flush();
    SDL_RenderFlush(sdl_);
    Image img(canvas_->w, canvas_->h);
    SDL_ConvertPixels(canvas_->w, canvas_->h, canvas_->format->format, canvas_->pixels,
                      canvas_->pitch, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), canvas_->w * 4);
    return img;
  }

private:
  static constexpr TextureHandle kSurfaceHandle = 1;
  // Besides its largest, so many more opaque rectangles of a picture hide what is under it.
  static constexpr int kMoreHides = 3;

  // A draw waiting for the list to be flushed.
  struct Pending {
    SDL_Texture* tex = nullptr;  // nullptr: untextured, blended by the draw blend mode
    SdlTex* picture = nullptr;  // a picture that can be made again (its texture given back)
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::size_t first = 0;
    int count = 0;
    std::optional<SDL_Rect> clip;  // as set when it was drawn
    IRect visible;                 // the pixels it can touch
    std::optional<IRect> hides;    // pixels it sets whatever was under them
    std::array<IRect, kMoreHides> moreHides;  // more such pixels (smaller opaque parts)
    int moreCount = 0;
    std::optional<IRect> blank;    // pixels it leaves as they are
    bool mayCut = true;            // whether a clip leaves the rest of it as it was
    bool trimmed = false;          // drawn clipped to `visible` (a transparent border left out)
    int pieces = 0;                // how many of kept_ are its own (0: all of visible)
    std::size_t firstPiece = 0;
  };

  // Only draws hiding at least this many pixels are looked at for what they hide, and at most
  // so many of them a flush; both keep the look-up small.
  static constexpr long long kMinHiding = 4096;
  static constexpr std::size_t kMaxHiders = 16;
  // A draw is cut into at most so many pieces, and only when that saves this many pixels.
  static constexpr std::size_t kMaxDrawnPieces = 8;
  static constexpr long long kMinSaving = 16384;
  // A transparent border is left out (at the price of a clip of its own) from this many pixels.
  static constexpr long long kMinTrim = 4096;
  // Frames in a row a picture that can be made again is drawn without showing before its texture
  // is given back.
  static constexpr int kHiddenFrames = 60;

  std::optional<SDL_Rect> sdlClip() const {
    if (!clip_) return std::nullopt;
    const int x0 = static_cast<int>(std::floor(clip_->x)), y0 = static_cast<int>(std::floor(clip_->y));
    const int x1 = static_cast<int>(std::ceil(clip_->x + clip_->w));
    const int y1 = static_cast<int>(std::ceil(clip_->y + clip_->h));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};  // an empty clip shows nothing
    return r;
  }

  IRect targetRect() const {
    int w = 0, h = 0;
    if (target_ == kWindowTarget) {
      SDL_GetRendererOutputSize(sdl_, &w, &h);
    } else {
      const SdlTex* t = target_ == kNoTexture ? &surface_ : find(target_);
      if (!t) t = &surface_;
      w = t->w, h = t->h;
    }
    return {0, 0, w, h};
  }

  // The pixels a triangle list can touch: its bounds with a pixel to spare, on the target and in
  // the clip.
  IRect visibleRect(const SDL_Vertex* v, int count, const std::optional<SDL_Rect>& clip) const {
    IRect r = targetRect();
    if (clip) r = intersect(r, IRect{clip->x, clip->y, clip->x + clip->w, clip->y + clip->h});
    float minx = v[0].position.x, maxx = minx, miny = v[0].position.y, maxy = miny;
    for (int i = 0; i < count; ++i) {
      const float x = v[i].position.x, y = v[i].position.y;
      if (!std::isfinite(x) || !std::isfinite(y)) return r;
      minx = std::min(minx, x), maxx = std::max(maxx, x);
      miny = std::min(miny, y), maxy = std::max(maxy, y);
    }
    constexpr float kFar = 1e8f;
    auto lo = [&](float f) { return static_cast<int>(std::floor(std::clamp(f, -kFar, kFar))) - 1; };
    auto hi = [&](float f) { return static_cast<int>(std::ceil(std::clamp(f, -kFar, kFar))) + 1; };
    return intersect(r, IRect{lo(minx), lo(miny), hi(maxx), hi(maxy)});
  }

  // For two triangles that make an upright rectangle, the whole pixels that end up showing only
  // the given texels (all of it for an untextured rectangle), with room to spare for filtering
  // and rounding; nothing for any other shape or for too few pixels.
  // Two triangles that make an upright rectangle, texture coordinates following x and y alone.
  struct Quad {
    float xs[2], ys[2], us[2], vs[2];
  };
  static bool uprightQuad(const SDL_Vertex* v, bool untextured, Quad& q) {
    int nx = 0, ny = 0;
    for (int i = 0; i < 6; ++i) {
      const float x = v[i].position.x, y = v[i].position.y;
      if (!std::isfinite(x) || !std::isfinite(y)) return false;
      int ix = 0;
      while (ix < nx && q.xs[ix] != x) ++ix;
      if (ix == nx) {
        if (nx == 2) return false;
        q.xs[nx] = x, q.us[nx] = v[i].tex_coord.x, ++nx;
      } else if (!untextured && q.us[ix] != v[i].tex_coord.x) {
        return false;  // u does not follow x alone
      }
      int iy = 0;
      while (iy < ny && q.ys[iy] != y) ++iy;
      if (iy == ny) {
        if (ny == 2) return false;
        q.ys[ny] = y, q.vs[ny] = v[i].tex_coord.y, ++ny;
      } else if (!untextured && q.vs[iy] != v[i].tex_coord.y) {
        return false;
      }
    }
    if (nx != 2 || ny != 2) return false;
    // Each triangle leaves out one corner; together they cover the rectangle when those corners
    // are opposite ones.
    int missing[2];
    for (int k = 0; k < 2; ++k) {
      bool seen[4] = {false, false, false, false};
      for (int i = 0; i < 3; ++i) {
        const SDL_Vertex& c = v[3 * k + i];
        seen[(c.position.x == q.xs[1] ? 1 : 0) + (c.position.y == q.ys[1] ? 2 : 0)] = true;
      }
      int n = 0;
      missing[k] = -1;
      for (int c = 0; c < 4; ++c) n += seen[c] ? 1 : 0;
      for (int c = 0; c < 4; ++c)
        if (!seen[c]) missing[k] = c;
      if (n != 3) return false;
    }
    if ((missing[0] ^ missing[1]) != 3) return false;
    return true;
  }

  // A textured upright rectangle drawn at its texture's own size, not mirrored.
  static bool unscaled(const SDL_Vertex* v, int tw, int th) {
    Quad q;
    if (!uprightQuad(v, false, q)) return false;
    const float w = q.xs[1] - q.xs[0], h = q.ys[1] - q.ys[0];
    const float tu = (q.us[1] - q.us[0]) * tw, tv = (q.vs[1] - q.vs[0]) * th;
    return std::abs(w - tu) < 1e-3f && std::abs(h - tv) < 1e-3f;
  }

  // The pixels a triangle list drawing one picture with texture coordinates inside it can change
  // when blended: those whose filtering reaches a texel that is not fully transparent. Nothing
  // when the list does not map the picture onto the target by one affine map.
  static std::optional<IRect> contentReach(const SDL_Vertex* v, int count, const SdlTex& t) {
    if (!t.content || count < 3) return std::nullopt;
    const float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
    for (int i = 0; i < count; ++i) {
      const float u = v[i].tex_coord.x, w = v[i].tex_coord.y;
      if (!(u >= -1e-4f && u <= 1 + 1e-4f && w >= -1e-4f && w <= 1 + 1e-4f)) return std::nullopt;
      if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y)) return std::nullopt;
    }
    if (t.content->empty()) return IRect{};
    // position = (a, b) . (s, t) + c in texels, from the first triangle.
    const double s0 = v[0].tex_coord.x * tw, t0 = v[0].tex_coord.y * th;
    const double s1 = v[1].tex_coord.x * tw - s0, t1 = v[1].tex_coord.y * th - t0;
    const double s2 = v[2].tex_coord.x * tw - s0, t2 = v[2].tex_coord.y * th - t0;
    const double det = s1 * t2 - s2 * t1;
    if (std::abs(det) < 1e-6) return std::nullopt;
    auto solve = [&](double p0, double p1, double p2, double* a, double* b) {
      const double d1 = p1 - p0, d2 = p2 - p0;
      *a = (d1 * t2 - d2 * t1) / det;
      *b = (s1 * d2 - s2 * d1) / det;
    };
    double ax, bx, ay, by;
    solve(v[0].position.x, v[1].position.x, v[2].position.x, &ax, &bx);
    solve(v[0].position.y, v[1].position.y, v[2].position.y, &ay, &by);
    auto at = [&](double s, double tt, double* x, double* y) {
      *x = v[0].position.x + ax * (s - s0) + bx * (tt - t0);
      *y = v[0].position.y + ay * (s - s0) + by * (tt - t0);
    };
    for (int i = 3; i < count; ++i) {
      double x, y;
      at(v[i].tex_coord.x * tw, v[i].tex_coord.y * th, &x, &y);
      if (std::abs(x - v[i].position.x) > 0.01 || std::abs(y - v[i].position.y) > 0.01) return std::nullopt;
    }
    // Two texels around the content cover the filter's reach; a pixel more for rounding.
    const IRect& c = *t.content;
    const double cs[2] = {c.x0 - 2.0, c.x1 + 2.0}, ct[2] = {c.y0 - 2.0, c.y1 + 2.0};
    double minx = 1e30, miny = 1e30, maxx = -1e30, maxy = -1e30;
    for (double s : cs) {
      for (double tt : ct) {
        double x, y;
        at(s, tt, &x, &y);
        minx = std::min(minx, x), maxx = std::max(maxx, x);
        miny = std::min(miny, y), maxy = std::max(maxy, y);
      }
    }
    if (!(maxx - minx < 1e8 && maxy - miny < 1e8)) return std::nullopt;
    return IRect{static_cast<int>(std::floor(minx)) - 1, static_cast<int>(std::floor(miny)) - 1,
                 static_cast<int>(std::ceil(maxx)) + 1, static_cast<int>(std::ceil(maxy)) + 1};
  }

  static std::optional<IRect> showingOnly(const SDL_Vertex* v, const IRect& texels, int tw, int th,
                                          bool untextured, const IRect& visible) {
    Quad q;
    if (!uprightQuad(v, untextured, q)) return std::nullopt;
    const float (&xs)[2] = q.xs, (&ys)[2] = q.ys, (&us)[2] = q.us, (&vs)[2] = q.vs;
    // The screen span along one axis showing only texels [t0, t1) of n, kept 2 texels and
    // a pixel away from their edges.
    auto span = [untextured](float p0, float p1, float c0, float c1, int t0, int t1, int n,
                             int* out0, int* out1) {
      float a = std::min(p0, p1), b = std::max(p0, p1);
      if (!untextured) {
        if (c0 == c1 || n <= 0) return false;
        const float tc0 = (t0 + 2.0f) / n, tc1 = (t1 - 2.0f) / n;
        if (!(tc1 > tc0)) return false;
        const float q0 = p0 + (tc0 - c0) / (c1 - c0) * (p1 - p0);
        const float q1 = p0 + (tc1 - c0) / (c1 - c0) * (p1 - p0);
        a = std::max(a, std::min(q0, q1));
        b = std::min(b, std::max(q0, q1));
      }
      if (!(b - a < 1e8f)) return false;
      *out0 = static_cast<int>(std::ceil(a)) + 1;
      *out1 = static_cast<int>(std::floor(b)) - 1;
      return *out1 > *out0;
    };
    IRect r;
    if (!span(xs[0], xs[1], us[0], us[1], texels.x0, texels.x1, tw, &r.x0, &r.x1)) return std::nullopt;
    if (!span(ys[0], ys[1], vs[0], vs[1], texels.y0, texels.y1, th, &r.y0, &r.y1)) return std::nullopt;
    r = intersect(r, visible);
    if (r.area() < kMinHiding) return std::nullopt;
    return r;
  }

  static long long area(const std::vector<IRect>& pieces) {
    long long a = 0;
    for (const IRect& r : pieces) a += r.area();
    return a;
  }

  // Takes a rectangle away from the pieces in pieces_ (each cut into at most four).
  void subtract(const IRect& h) {
    spare_.clear();
    for (const IRect& a : pieces_) {
      const IRect c = intersect(a, h);
      if (c.empty()) {
        spare_.push_back(a);
        continue;
      }
      if (a.y0 < c.y0) spare_.push_back({a.x0, a.y0, a.x1, c.y0});
      if (c.y1 < a.y1) spare_.push_back({a.x0, c.y1, a.x1, a.y1});
      if (a.x0 < c.x0) spare_.push_back({a.x0, c.y0, c.x0, c.y1});
      if (c.x1 < a.x1) spare_.push_back({c.x1, c.y0, a.x1, c.y1});
    }
    pieces_.swap(spare_);
  }

  // The biggest hiders are kept, biggest first (taken away first, they leave the fewest
  // pieces): a full list gives way to a bigger one.
  void addHider(const IRect& h) {
    if (hiders_.size() == kMaxHiders) {
      if (hiders_.back().area() >= h.area()) return;
      hiders_.pop_back();
    }
    auto at = std::find_if(hiders_.begin(), hiders_.end(), [&](const IRect& x) { return x.area() < h.area(); });
    hiders_.insert(at, h);
  }

  // Draws the waiting list. From the last draw back, what later draws hide and what a draw
  // itself leaves as it is are taken away from the pixels it can touch: a draw with nothing left
  // is dropped, one with a few pieces left is drawn clipped to each, one with more is clipped to
  // their bounds.
  void flush() {
    if (pending_.empty()) return;
    hiders_.clear();
    kept_.clear();
    for (std::size_t i = leaveOutHidden_ ? pending_.size() : 0; i-- > 0;) {
      Pending& p = pending_[i];
      p.pieces = 0;
      if (!hiders_.empty() || p.blank) {
        pieces_.assign(1, p.visible);
        if (p.blank) subtract(*p.blank);
        // A hider that would cut the draw into too many pieces, or into more for too little, is
        // passed over, unless it hides all that is left.
        for (const IRect& h : hiders_) {
          if (pieces_.empty()) break;
          before_ = pieces_;
          subtract(h);
          if (pieces_.empty() || pieces_.size() <= before_.size()) continue;
          if (pieces_.size() > kMaxDrawnPieces || area(before_) - area(pieces_) < kMinSaving)
            pieces_.swap(before_);
        }
        if (pieces_.empty()) {
          p.count = 0;
          continue;
        }
        if (p.mayCut && p.visible.area() - area(pieces_) >= kMinSaving) {
          p.firstPiece = kept_.size();
          p.pieces = static_cast<int>(pieces_.size());
          kept_.insert(kept_.end(), pieces_.begin(), pieces_.end());
        }
      }
      if (p.hides) addHider(*p.hides);
      for (int k = 0; k < p.moreCount; ++k) addHider(p.moreHides[static_cast<std::size_t>(k)]);
    }
    std::optional<SDL_Rect> clip = sdlClip();
    auto sameClip = [](const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
      return a.has_value() == b.has_value() &&
             (!a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h));
    };
    auto setClip = [&](const std::optional<SDL_Rect>& want) {
      if (sameClip(clip, want)) return;
      clip = want;
      SDL_RenderSetClipRect(sdl_, clip ? &*clip : nullptr);
    };
    // Draws that follow each other in the list with the same texture, blending and clip go to
    // SDL as one.
    struct Run {
      SDL_Texture* tex = nullptr;
      SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
      std::optional<SDL_Rect> clip;
      std::size_t first = 0;
      int count = 0;
    } run;
    auto submit = [&] {
      if (run.count == 0) return;
      if (run.tex)
        SDL_SetTextureBlendMode(run.tex, run.mode);
      else
        SDL_SetRenderDrawBlendMode(sdl_, run.mode);
      setClip(run.clip);
      SDL_RenderGeometry(sdl_, run.tex, &vertices_[run.first], run.count, nullptr, 0);
      run.count = 0;
    };
    auto draw = [&](const Pending& p, SDL_BlendMode mode, const std::optional<SDL_Rect>& at) {
      if (run.count > 0 && run.tex == p.tex && run.mode == mode && sameClip(run.clip, at) &&
          run.first + static_cast<std::size_t>(run.count) == p.first) {
        run.count += p.count;
        return;
      }
      submit();
      run = {p.tex, mode, at, p.first, p.count};
    };
    auto sdlRect = [](const IRect& r) { return SDL_Rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0}; };
    for (Pending& p : pending_) {
      if (p.picture && p.count > 0) {
        // Shown after all: a picture given back is made again first.
        if (!refilled(*p.picture)) continue;
        p.tex = p.picture->tex;
        p.picture->shown = true;
      }
      if (!leaveOutHidden_) {
        draw(p, p.blend, p.clip);
        continue;
      }
      if (p.count == 0) continue;
      // Where a blended draw shows only opaque texels at full opacity it is copied: the same
      // pixels without reading the target.
      const bool copyHidden = p.blend == SDL_BLENDMODE_BLEND && p.hides && p.mayCut;
      const std::optional<SDL_Rect> whole = p.trimmed ? std::optional<SDL_Rect>(sdlRect(p.visible)) : p.clip;
      if (p.pieces == 0 && !copyHidden) {
        draw(p, p.blend, whole);
        continue;
      }
      const std::size_t n = p.pieces == 0 ? 1 : static_cast<std::size_t>(p.pieces);
      for (std::size_t k = 0; k < n; ++k) {
        // Every piece lies inside the draw's clip.
        const IRect r = p.pieces == 0 ? p.visible : kept_[p.firstPiece + k];
        const IRect c = copyHidden ? intersect(r, *p.hides) : IRect{};
        if (c.area() < kMinSaving) {
          draw(p, p.blend, p.pieces == 0 ? whole : std::optional<SDL_Rect>(sdlRect(r)));
          continue;
        }
        pieces_.assign(1, r);
        subtract(c);
        for (const IRect& rest : pieces_) draw(p, p.blend, sdlRect(rest));
        draw(p, SDL_BLENDMODE_NONE, sdlRect(c));
      }
    }
    submit();
    pending_.clear();
    vertices_.clear();
    applyClip();
  }

  // A w x h texture filled a band of rows at a time (what the scan is given too); nullptr when
  // the fill fails.
  SDL_Texture* textureInBands(int w, int h, const RowFill& fill, SolidScan* scan) {
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    constexpr int kBand = 64;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(w) * 4 * std::min(kBand, h));
    for (int y = 0; y < h; y += kBand) {
      const int rows = std::min(kBand, h - y);
      const SDL_Rect area{0, y, w, rows};
      if (!fill || !fill(y, rows, band.data()) || SDL_UpdateTexture(t, &area, band.data(), w * 4) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
      }
      if (scan) scan->addRows(band.data(), y, rows);
    }
    prepare(t);
    return t;
  }

  // A texture given back while hidden, made again for a draw that shows it.
  bool refilled(SdlTex& t) {
    if (t.tex) return true;
    if (!t.refill) return false;
    t.tex = textureInBands(t.w, t.h, t.refill(), nullptr);
    t.hiddenFrames = 0;
    return t.tex != nullptr;
  }

  // At the end of a frame: a picture that can be made again and whose draws showed nothing of
  // it for kHiddenFrames frames in a row gives its texture back.
  void giveBackHidden() {
    for (auto& [h, t] : textures_) {
      if (!t.refill || !t.tex) continue;
      if (t.shown || !t.asked)
        t.hiddenFrames = t.shown ? 0 : t.hiddenFrames;
      else if (++t.hiddenFrames >= kHiddenFrames) {
        SDL_DestroyTexture(t.tex);
        t.tex = nullptr;
      }
      t.asked = t.shown = false;
    }
  }

  void prepare(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }

  // A place on an atlas page for a picture small enough, its pixels put there with their edges
  // copied into the gutter around them; nothing to give the picture a texture of its own.
  std::optional<SdlTex> placeOnPage(const Image& image) {
    if (!atlas_ || !atlas_->fits(image.width, image.height)) return std::nullopt;
    bool fresh = false;
    const AtlasPacker::Place at = atlas_->place(image.width, image.height, &fresh);
    if (at.page < 0) return std::nullopt;
    const std::size_t page = static_cast<std::size_t>(at.page);
    if (pages_.size() <= page) pages_.resize(page + 1, nullptr);
    if (fresh || !pages_[page]) {
      const int size = atlas_->pageSize();
      pages_[page] = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
      if (!pages_[page]) {
        atlas_->release(at);
        return std::nullopt;
      }
      prepare(pages_[page]);
    }
    const int g = atlas_->gutter(), w = image.width, h = image.height;
    const int W = w + 2 * g, H = h + 2 * g;
    padded_.resize(static_cast<std::size_t>(W) * H * 4);
    for (int y = 0; y < H; ++y) {
      const std::uint8_t* src = image.at(0, std::clamp(y - g, 0, h - 1));
      std::uint8_t* dst = &padded_[static_cast<std::size_t>(y) * W * 4];
      std::memcpy(dst + 4 * g, src, static_cast<std::size_t>(w) * 4);
      for (int x = 0; x < g; ++x) {
        std::memcpy(dst + 4 * x, src, 4);
        std::memcpy(dst + 4 * (g + w + x), src + 4 * (w - 1), 4);
      }
    }
    const SDL_Rect area{at.x - g, at.y - g, W, H};
    if (SDL_UpdateTexture(pages_[page], &area, padded_.data(), W * 4) != 0) {
      releasePlace(at);
      return std::nullopt;
    }
    const float size = static_cast<float>(atlas_->pageSize());
    SdlTex t = withSolids(SdlTex{pages_[page], w, h, false}, image);
    t.place = at;
    t.u0 = at.x / size, t.v0 = at.y / size;
    t.du = w / size, t.dv = h / size;
    return t;
  }

  // A picture's opaque and fully transparent rectangles.
  static SdlTex withSolids(SdlTex t, const Image& image) {
    SolidScan scan(image.width, image.height);
    scan.addRows(image.rgba.data(), 0, image.height);
    return scan.finish(t, kMoreHides);
  }

  void releasePlace(const AtlasPacker::Place& at) {
    if (!atlas_ || !atlas_->release(at)) return;
    SDL_Texture*& page = pages_[static_cast<std::size_t>(at.page)];
    if (page) SDL_DestroyTexture(page);
    page = nullptr;
  }

  SDL_Texture* whiteTexel() {
    if (atlas_ && !whiteOnPage_.tex) {
      Image white(4, 4);
      std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
      if (auto t = placeOnPage(white)) whiteOnPage_ = *t;
    }
    if (whiteOnPage_.tex) return whiteOnPage_.tex;
    if (!white_) {
      white_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
      const std::vector<Uint8> px(4 * 4 * 4, 255);
      if (white_) SDL_UpdateTexture(white_, nullptr, px.data(), 4 * 4);
    }
    return white_;
  }

  // SDL's GL renderers keep a framebuffer object for each size of target, for as long as the
  // renderer lives, with the last target of that size left attached to it. A target deleted while
  // its framebuffer is not the bound one stays attached, and the driver keeps its pixels until
  // another target of the very same size comes: every mask or text target of a size of its own
  // would stay for good. Detached first, the target's pixels go with it.
  void destroyTarget(SDL_Texture* t) {
    if (detachTarget_) {
      SDL_SetRenderTarget(sdl_, t);
      SDL_RenderFlush(sdl_);
      constexpr unsigned kFramebuffer = 0x8D40, kColourAttachment0 = 0x8CE0, kTexture2D = 0x0DE1;
      detachTarget_(kFramebuffer, kColourAttachment0, kTexture2D, 0, 0);
      SDL_SetRenderTarget(sdl_, currentSdlTarget() == t ? nullptr : currentSdlTarget());
      applyClip();
    }
    SDL_DestroyTexture(t);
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
    const std::optional<SDL_Rect> r = sdlClip();
    SDL_RenderSetClipRect(sdl_, r ? &*r : nullptr);
  }

  const SdlTex* find(TextureHandle h) const {
    if (h == kSurfaceHandle) return &surface_;
    auto it = textures_.find(h);
    return it == textures_.end() ? nullptr : &it->second;
  }
  SdlTex* find(TextureHandle h) { return const_cast<SdlTex*>(std::as_const(*this).find(h)); }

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
  bool leaveOutHidden_;
  std::string name_;
  bool software_ = false;
  // glFramebufferTexture2D of the GL renderer in use (nullptr on the others).
  using FramebufferTexture2D = void (*)(unsigned, unsigned, unsigned, unsigned, int);
  FramebufferTexture2D detachTarget_ = nullptr;
  SdlTex surface_;
  std::unordered_map<TextureHandle, SdlTex> textures_;
  TextureHandle next_ = 2;  // never reused
  TextureHandle target_ = kNoTexture;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  bool multiplyAlpha_ = false;
  BlendMode blendMode_ = BlendMode::Blend;
  std::optional<RectF> clip_;
  SurfaceScaling scaling_ = SurfaceScaling::Letterbox;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Pending> pending_;
  std::vector<IRect> hiders_, pieces_, spare_, before_, kept_;
  SDL_Texture* white_ = nullptr;
  // Atlas pages (accelerated renderers only): the layout, each page's texture (nullptr once
  // given back) and the white texels untextured draws take. A page stays while any of its
  // pictures does; at 512 texels one left mostly empty by the screen before holds a quarter of
  // what a 1024 one did, and a dress-up frame takes about as long.
  static constexpr int kAtlasPage = 512;
  static constexpr int kAtlasGutter = 2;
  std::optional<AtlasPacker> atlas_;
  std::vector<SDL_Texture*> pages_;
  SdlTex whiteOnPage_;
  std::vector<std::uint8_t> padded_;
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
    // The software renderer draws into the window's own surface: without this SDL would put that
    // surface on a texture of a GL renderer, loading the whole GL driver (with a software driver,
    // its compiler: tens of megabytes) to show what was drawn without it. The environment's
    // setting still wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    name = "sdl-software";
  }
  if (!r) {
    say(log, std::string("video: no renderer (") + SDL_GetError() + ")");
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto out = std::make_unique<SdlRenderer>(w, r, nullptr, true, c.smooth, c.leaveOutHidden, c.atlas, name);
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
  auto out = std::make_unique<SdlRenderer>(nullptr, r, canvas, false, false, c.leaveOutHidden, false,
                                           "sdl-canvas");
  if (!out->init(c.surfaceW, c.surfaceH)) return nullptr;
  return out;
}

}  // namespace engine
