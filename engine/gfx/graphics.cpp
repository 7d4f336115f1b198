/*
 * Turns calls for sprites, shapes, text and surfaces into textured triangles and hands them to the
 * renderer with the current effect applied. Drawing calls build vertices, mostly through quad, and
 * pass them to submit, which applies the cut-out and grey effects; the mask effect is worked into
 * a texture earlier, in drawSprite. Rendered texts, grey copies and masked frames are kept in
 * three caches that share one use counter and are trimmed by it. Surfaces made here are registered
 * in a set, which decides what may be freed, targeted or saved, and setTarget and resetTarget work
 * as a stack of earlier targets.
 */
#include "engine/gfx/graphics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/data/files.hpp"
#include "engine/gfx/png_io.hpp"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// How many converted or rendered textures each cache keeps before it drops the least recently
// used one.
constexpr std::size_t kTextCacheSize = 128;
constexpr std::size_t kGreyCacheSize = 128;
constexpr std::size_t kMaskCacheSize = 64;

// Colour channels are divided by 255 to run from 0 to 1, while alpha is taken as already in that
// scale and passed on unclamped.
Vertex vert(float x, float y, Colour c, float alpha, float u = 0, float v = 0) {
  Vertex vx;
  vx.x = x;
  vx.y = y;
  vx.r = colourRed(c) / 255.0f;
  vx.g = colourGreen(c) / 255.0f;
  vx.b = colourBlue(c) / 255.0f;
  vx.a = alpha;
  vx.u = u;
  vx.v = v;
  return vx;
}

// Turns a float into a whole number of 1/64 steps, so values that differ by less than a visible
// amount share a cache key: 10.0 and 10.005 both give 640, while 10.01 gives 641.
std::int64_t quantise(float v) { return std::llround(static_cast<double>(v) * 64.0); }

// Wraps a frame number into 0..frames-1, also for negative input. With 4 frames, 5.7 floors to 5
// and gives 1, while -0.5 floors to -1, keeps its sign through fmod and is lifted to 3.
int wrapFrame(float frame, int frames) {
  // A NaN or infinite frame has no defined conversion to int, and zero frames would make fmod
  // yield NaN, so both end here as frame 0.
  if (frames <= 0 || !std::isfinite(frame)) return 0;
  int f = static_cast<int>(std::fmod(std::floor(frame), static_cast<float>(frames)));
  if (f < 0) f += frames;
  return f;
}

}  // namespace

// Holds the caches and registries behind Graphics. An entry in text and its reverse entry in
// textByTexture must be added and removed together, because effectTexture uses the reverse map to
// find out what a text texture shows.
struct Graphics::Impl {
  struct Cached {
    TextureHandle tex = kNoTexture;
    int w = 0, h = 0;
    // Value of tick at the last use; a higher number means more recent, across all three caches.
    std::uint64_t lastUse = 0;
  };
  struct TextKey {
    FontId font;
    std::string text;
    int wrap;
    int align;
    bool operator<(const TextKey& o) const {
      // The string is compared last, so it is only looked at when font, wrap and alignment are
      // equal.
      return std::tie(font, wrap, align, text) < std::tie(o.font, o.wrap, o.align, o.text);
    }
  };
  using MaskKey = std::array<std::int64_t, 20>;

  std::vector<std::unique_ptr<Font>> fonts;  // index = FontId, 0 unused, never reused
  std::map<TextKey, Cached> text;
  // Leads from a text's texture back to its key, so the text can be rendered again as the source
  // of a grey copy.
  std::unordered_map<TextureHandle, TextKey> textByTexture;
  std::map<std::pair<TextureHandle, int>, Cached> grey;  // kind 0 = grayscale, 1 = desaturate
  std::map<MaskKey, Cached> masked;
  std::set<TextureHandle> surfaces;
  std::vector<Vertex> scratch;
  std::uint64_t tick = 0;

  // The empty slot takes index 0, so the first font added gets id 1 and fontExists(0) is false.
  Impl() { fonts.emplace_back(); }

  // Drops the least recently used entry of a cache that has grown past its size.
  template <class Map, class Drop>
  static void trim(Map& m, std::size_t cap, Drop drop) {
    // Each round scans the whole map for the smallest lastUse. Callers must stamp a new entry with
    // a fresh tick before trimming, or the new entry itself would be the one to go.
    while (m.size() > cap) {
      auto oldest = m.begin();
      for (auto it = m.begin(); it != m.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse) oldest = it;
      // The callback reads the entry to free its texture, so it has to run before the erase
      // invalidates the iterator.
      drop(oldest);
      m.erase(oldest);
    }
  }
};

// The renderer must not be null, since sprites_ is built from a reference to it; this also
// requires renderer_ to be declared before sprites_ in the class, as members are initialised in
// declaration order. A null font engine is replaced by NullFontEngine, so fonts_ can be used
// without a check.
Graphics::Graphics(std::unique_ptr<Renderer> renderer, std::unique_ptr<FontEngine> fonts)
    : renderer_(std::move(renderer)),
      fonts_(fonts ? std::move(fonts) : std::make_unique<NullFontEngine>()),
      sprites_(*renderer_),
      impl_(std::make_unique<Impl>()) {}

// Runs while renderer_ still exists, which the cached textures need in order to be destroyed.
Graphics::~Graphics() { clearCaches(); }

Graphics::CacheUsage Graphics::cacheUsage() const {
  CacheUsage u;
  // Counts four bytes per pixel, so a 100 x 20 text adds 8000 bytes.
  auto bytes = [](const Impl::Cached& c) { return static_cast<std::size_t>(c.w) * static_cast<std::size_t>(c.h) * 4; };
  for (const auto& [k, c] : impl_->text) ++u.texts, u.textBytes += bytes(c);
  for (const auto& [k, c] : impl_->grey) ++u.effects, u.effectBytes += bytes(c);
  for (const auto& [k, c] : impl_->masked) ++u.effects, u.effectBytes += bytes(c);
  // Slots emptied by removeFont, and slot 0, are not counted.
  for (const auto& f : impl_->fonts) u.fonts += f ? 1 : 0;
  return u;
}

// Frees the derived textures only; fonts and surfaces stay, and later draws fill the caches again
// on demand.
void Graphics::clearCaches() {
  for (auto& [k, c] : impl_->text) renderer_->destroyTexture(c.tex);
  for (auto& [k, c] : impl_->grey) renderer_->destroyTexture(c.tex);
  for (auto& [k, c] : impl_->masked) renderer_->destroyTexture(c.tex);
  impl_->text.clear();
  impl_->textByTexture.clear();
  impl_->grey.clear();
  impl_->masked.clear();
}

std::size_t Graphics::cachedTextureCount() const {
  return impl_->text.size() + impl_->grey.size() + impl_->masked.size();
}

// --- the way every draw goes ------------------------------------------------------------------

TextureHandle Graphics::effectTexture(TextureHandle tex) {
  // The value doubles as the second half of the grey cache key, so the two grey effects keep
  // separate copies of one texture; -1 means that the texture is used as it is.
  const int kind = std::holds_alternative<shd_Grayscale>(effect_)     ? 0
                   : std::holds_alternative<shd_desaturateL>(effect_) ? 1
                                                                      : -1;
  if (kind < 0 || tex == kNoTexture) return tex;
  Impl& im = *impl_;
  // Targets skip the cache lookup, because their pixels may have changed since the last draw.
  const bool isTarget = im.surfaces.count(tex) != 0 || tex == renderer_->surfaceTexture();
  if (!isTarget) {
    auto it = im.grey.find({tex, kind});
    if (it != im.grey.end()) {
      it->second.lastUse = ++im.tick;
      return it->second.tex;
    }
  }
  // The source pixels: a sprite frame, a rendered text, or a target's current content.
  std::optional<Image> src;
  if (const Image* img = sprites_.textureImage(tex)) {
    src = *img;
  } else if (auto t = im.textByTexture.find(tex); t != im.textByTexture.end()) {
    // The text's pixels are not kept in the cache, so they are rendered afresh from the key with
    // the same wrap and alignment.
    const Impl::TextKey& k = t->second;
    if (k.font < im.fonts.size() && im.fonts[k.font])
      src = im.fonts[k.font]->render(k.text, k.wrap, static_cast<HAlign>(k.align));
  } else if (isTarget) {
    src = renderer_->readPixels(tex);
  }
  // Without source pixels, or if the new texture can't be created, the draw goes on with the
  // original texture instead of being lost.
  if (!src || src->empty()) return tex;
  const Image conv = kind == 0 ? grayscaleImage(*src) : desaturateLImage(*src);
  const TextureHandle out = renderer_->createTexture(conv);
  if (out == kNoTexture) return tex;
  if (isTarget) {
    // Not cached: a target's content changes. The caller frees it after the draw.
    return out;
  }
  // Stamped with a new tick before the trim, so the copy about to be returned is not the one
  // dropped.
  im.grey[{tex, kind}] = Impl::Cached{out, conv.width, conv.height, ++im.tick};
  Renderer& r = *renderer_;
  Impl::trim(im.grey, kGreyCacheSize, [&r](auto it) { r.destroyTexture(it->second.tex); });
  return out;
}

// Every shape, sprite, text and surface passes through here on its way to the renderer. The
// caller's vertices are never changed: effects work on a copy in buf.
void Graphics::submit(TextureHandle tex, const Vertex* v, int count) {
  if (count < 3 || !v) return;
  // A renderer that doesn't rasterise gets the plain triangles, which saves the effect work. The
  // mask effect also passes straight through, since drawSprite has by then put the mask's opacity
  // into the texture.
  if (!renderer_->rasterises() || std::holds_alternative<std::monostate>(effect_) ||
      std::holds_alternative<shd_draw_with_mask>(effect_)) {
    renderer_->drawTriangles(tex, v, count);
    return;
  }
  std::vector<Vertex> buf;
  if (auto* cut = std::get_if<shd_rectCutOutSmooth>(&effect_)) {
    rectCutOutSmooth(*cut, v, count, buf);
    // Triangles wholly outside the rectangle can leave nothing to draw.
    if (!buf.empty()) renderer_->drawTriangles(tex, buf.data(), static_cast<int>(buf.size()));
    return;
  }
  // Both the vertex colours and the texture have to be made grey: a coloured vertex would tint a
  // grey texture, and untextured shapes have only their vertex colour.
  const bool grey = std::holds_alternative<shd_Grayscale>(effect_);
  buf.assign(v, v + count);
  for (Vertex& x : buf) grey ? grayscaleVertex(x) : desaturateLVertex(x);
  const bool isTarget = tex != kNoTexture &&
                        (impl_->surfaces.count(tex) != 0 || tex == renderer_->surfaceTexture());
  const TextureHandle t = effectTexture(tex);
  renderer_->drawTriangles(t, buf.data(), count);
  // For a target, effectTexture returns an uncached copy that belongs to this call. The comparison
  // keeps the target itself from being destroyed when no copy could be made.
  if (isTarget && t != tex) renderer_->destroyTexture(t);
}

// Places a w x h picture so that its origin (xo, yo) lands on (x, y), with scaling and rotation
// around that point. The offsets are scaled first: w = 10, xo = 5 and xs = 2 give edges at -10 and
// 10. A negative scale swaps the edges while the texture coordinates stay with their corners,
// which mirrors the picture.
void Graphics::quad(TextureHandle tex, float w, float h, float xo, float yo, float x, float y,
                    float xs, float ys, float rot, Colour colour, float alpha, float u0, float v0,
                    float u1, float v1) {
  const float l = -xo * xs, r = (w - xo) * xs;
  const float t = -yo * ys, b = (h - yo) * ys;
  // Counter-clockwise on screen with y pointing down.
  const float rad = rot * kPi / 180.0f;
  const float c = rot == 0 ? 1 : std::cos(rad), s = rot == 0 ? 0 : std::sin(rad);
  // At 90 degrees c is about 0 and s is 1, so a point to the right of the origin, (1, 0), ends up
  // at (x, y - 1), directly above it.
  auto at = [&](float px, float py, float u, float v) {
    return vert(x + px * c + py * s, y - px * s + py * c, colour, alpha, u, v);
  };
  const Vertex tl = at(l, t, u0, v0), tr = at(r, t, u1, v0), br = at(r, b, u1, v1),
               bl = at(l, b, u0, v1);
  const Vertex q[6] = {tl, tr, br, tl, br, bl};
  submit(tex, q, 6);
}

// --- sprites and shapes -------------------------------------------------------------------------

void Graphics::logSprite(SpriteId id, const SpriteInfo& info, float l, float t, float r, float b,
                         float x, float y, float xs, float ys, float rot) {
  // The visible pixels of the drawn part of the frame (l, t, r, b relative to the origin).
  l = std::max(l, info.bboxLeft - info.xorigin), t = std::max(t, info.bboxTop - info.yorigin);
  // The right and bottom bounds are the last visible pixels, hence the + 1 to reach their far
  // edge: bounds 2 to 9 with origin 4 give -2 to 6, which is 8 pixels wide.
  r = std::min(r, info.bboxRight + 1 - info.xorigin), b = std::min(b, info.bboxBottom + 1 - info.yorigin);
  // A part without visible pixels is not logged; the negated tests also reject NaN.
  if (!(r > l) || !(b > t)) return;
  const float rad = rot * kPi / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  // The logged box is the upright rectangle around the four turned corners, so for a rotated
  // sprite it is larger than the sprite itself.
  float x1 = 1e30f, y1 = 1e30f, x2 = -1e30f, y2 = -1e30f;
  for (const float px : {l * xs, r * xs})
    for (const float py : {t * ys, b * ys}) {
      const float vx = x + px * c + py * s, vy = y - px * s + py * c;
      x1 = std::min(x1, vx), y1 = std::min(y1, vy), x2 = std::max(x2, vx), y2 = std::max(y2, vy);
    }
  spriteLog_->push_back({id, {x1, y1, x2 - x1, y2 - y1}, renderer_->currentTarget()});
}

void Graphics::drawSprite(SpriteId id, float frame, float x, float y, float xscale, float yscale,
                          float rotation, Colour colour, float alpha) {
  const SpriteInfo* info = sprites_.info(id);
  if (!info || info->frames <= 0) return;
  const int f = wrapFrame(frame, info->frames);
  const float w = static_cast<float>(info->width), h = static_cast<float>(info->height);
  // Logged before the mask and the texture are looked at, so the entry records the unmasked extent
  // and is written even if nothing gets drawn afterwards.
  if (spriteLog_)
    logSprite(id, *info, -info->xorigin, -info->yorigin, w - info->xorigin, h - info->yorigin, x, y,
              xscale, yscale, rotation);

  if (auto* fx = std::get_if<shd_draw_with_mask>(&effect_); fx && renderer_->rasterises()) {
    Impl& im = *impl_;
    const SpriteInfo* minfo = sprites_.info(fx->mask);
    if (!minfo) return;  // no mask: nothing is inside it
    const int mf = wrapFrame(static_cast<float>(fx->maskImage), minfo->frames);
    // Positions enter the key relative to the mask, so a sprite and its mask moving together reuse
    // one texture: sprite x 100 with mask x 90 gives 640, and so does 110 with 100. Colour and
    // alpha are left out because quad applies them through the vertices.
    const Impl::MaskKey key = {
        id.index, id.generation, f, fx->mask.index, fx->mask.generation, mf,
        quantise(x - fx->data_mask[0]), quantise(y - fx->data_mask[1]), quantise(xscale),
        quantise(yscale), quantise(rotation), quantise(info->xorigin), quantise(info->yorigin),
        quantise(fx->data_mask[2]), quantise(fx->data_mask[3]),
        quantise(fx->uvs_mask_scale_and_offset[0]), quantise(fx->uvs_mask_scale_and_offset[1]),
        quantise(fx->uvs_mask_scale_and_offset[2] + 7 * fx->uvs_mask_scale_and_offset[3]),
        quantise(fx->rotaion_mask[0] + 7 * fx->rotaion_mask[1]),
        quantise(fx->uvs_mask[0] + 3 * fx->uvs_mask[1] + 5 * fx->uvs_mask[2] + 7 * fx->uvs_mask[3])};
    TextureHandle tex = kNoTexture;
    auto it = im.masked.find(key);
    // A cached handle is used only if the renderer still knows the texture; otherwise the picture
    // is made again.
    if (it != im.masked.end() && renderer_->textureSize(it->second.tex, nullptr, nullptr)) {
      it->second.lastUse = ++im.tick;
      tex = it->second.tex;
    } else {
      SpritePlacement at{info->xorigin, info->yorigin, x, y, xscale, yscale, rotation};
      const Image img = maskedImage(*sprites_.frameImage(id, f), at, *fx,
                                    *sprites_.frameImage(fx->mask, mf));
      tex = renderer_->createTexture(img);
      if (tex == kNoTexture) return;
      // Assignment through the index also replaces an entry whose texture has gone, which emplace
      // would leave as it was.
      im.masked[key] = Impl::Cached{tex, img.width, img.height, ++im.tick};
      Renderer& r = *renderer_;
      Impl::trim(im.masked, kMaskCacheSize, [&r](auto old) { r.destroyTexture(old->second.tex); });
    }
    quad(tex, w, h, info->xorigin, info->yorigin, x, y, xscale, yscale, rotation, colour, alpha, 0,
         0, 1, 1);
    return;
  }
  // The larger of the two scales counts, without its sign, because mirrored sprites have negative
  // scales: 0.25 by -1 on a target with 2 pixels per unit passes 2.
  const TextureHandle tex = sprites_.frameTexture(
      id, f, std::max(std::abs(xscale), std::abs(yscale)) * renderer_->targetPixelsPerUnit());
  if (tex == kNoTexture) return;
  quad(tex, w, h, info->xorigin, info->yorigin, x, y, xscale, yscale, rotation, colour, alpha, 0, 0,
       1, 1);
}

void Graphics::drawSpritePart(SpriteId id, float frame, float left, float top, float w, float h,
                              float x, float y, float xscale, float yscale, Colour colour,
                              float alpha) {
  const SpriteInfo* info = sprites_.info(id);
  if (!info || info->frames <= 0) return;
  // The part is cut to the frame.
  const float fw = static_cast<float>(info->width), fh = static_cast<float>(info->height);
  // Cutting the part also moves where it starts. With left = -5, w = 20, x = 100 and xscale = 2,
  // the columns 0 to 15 remain and are drawn from 100 + 5 * 2 = 110, so the visible pixels stay
  // where the uncut part would have put them.
  float l = std::max(0.0f, left), t = std::max(0.0f, top);
  float r = std::min(fw, left + w), b = std::min(fh, top + h);
  if (!(r > l) || !(b > t)) return;
  // logSprite expects the position of the sprite's origin, so x and y are moved from the part's
  // corner to where the origin would fall.
  if (spriteLog_)
    logSprite(id, *info, l - info->xorigin, t - info->yorigin, r - info->xorigin, b - info->yorigin,
              x + (info->xorigin - left) * xscale, y + (info->yorigin - top) * yscale,
              xscale, yscale, 0);
  const TextureHandle tex = sprites_.frameTexture(id, wrapFrame(frame, info->frames));
  if (tex == kNoTexture) return;
  quad(tex, r - l, b - t, 0, 0, x + (l - left) * xscale, y + (t - top) * yscale, xscale, yscale, 0,
       colour, alpha, l / fw, t / fh, r / fw, b / fh);
}

void Graphics::drawRect(float x1, float y1, float x2, float y2, Colour colour, float alpha) {
  // Rectangles are logged under kNoSprite, with the corners sorted so that width and height are
  // not negative; fully transparent ones are left out.
  if (spriteLog_ && alpha > 0)
    spriteLog_->push_back({kNoSprite, {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)},
                           renderer_->currentTarget()});
  const Vertex a = vert(x1, y1, colour, alpha), b = vert(x2, y1, colour, alpha),
               c = vert(x2, y2, colour, alpha), d = vert(x1, y2, colour, alpha);
  const Vertex q[6] = {a, b, c, a, c, d};
  submit(kNoTexture, q, 6);
}

void Graphics::drawRoundRect(float x1, float y1, float x2, float y2, float radius,
                             Colour colour, float alpha) {
  const float l = std::min(x1, x2), r = std::max(x1, x2);
  const float t = std::min(y1, y2), b = std::max(y1, y2);
  if (!(r > l) || !(b > t)) return;
  // The radius can't exceed half the shorter side, or opposite arcs would overlap: a 10 x 40 shape
  // asked for radius 30 gets 5. A radius that is NaN or infinite counts as 0.
  const float rad = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, std::min(r - l, b - t) / 2);
  if (rad <= 0) {
    drawRect(l, t, r, b, colour, alpha);
    return;
  }
  // The outline runs clockwise on screen through the four corner arcs; the shape is convex, so a
  // fan from its centre covers it without overlaps.
  constexpr int kArcSteps = 8;
  const float cx = (l + r) / 2, cy = (t + b) / 2;
  // Each entry is an arc's centre and its starting angle in degrees. With y pointing down, -90 is
  // straight up and growing angles turn clockwise.
  const std::array<std::array<float, 3>, 4> corners = {{{r - rad, t + rad, -90.0f},
                                                        {r - rad, b - rad, 0.0f},
                                                        {l + rad, b - rad, 90.0f},
                                                        {l + rad, t + rad, 180.0f}}};
  std::vector<Vertex> outline;
  outline.reserve(4 * (kArcSteps + 1));
  for (const auto& [ox, oy, from] : corners)
    for (int k = 0; k <= kArcSteps; ++k) {
      // Both ends of each arc are included, giving 9 points per corner and 36 in all; the straight
      // sides arise between the last point of one arc and the first of the next.
      const float a = (from + 90.0f * k / kArcSteps) * kPi / 180.0f;
      outline.push_back(vert(ox + rad * std::cos(a), oy + rad * std::sin(a), colour, alpha));
    }
  const Vertex centre = vert(cx, cy, colour, alpha);
  std::vector<Vertex> fan;
  fan.reserve(outline.size() * 3);
  // The modulo joins the last point to the first and closes the shape: 36 triangles, 108 vertices.
  for (std::size_t k = 0; k < outline.size(); ++k)
    fan.insert(fan.end(), {centre, outline[k], outline[(k + 1) % outline.size()]});
  submit(kNoTexture, fan.data(), static_cast<int>(fan.size()));
}

void Graphics::drawTriangle(float x1, float y1, float x2, float y2, float x3, float y3,
                            Colour colour, float alpha) {
  const Vertex tri[3] = {vert(x1, y1, colour, alpha), vert(x2, y2, colour, alpha),
                         vert(x3, y3, colour, alpha)};
  submit(kNoTexture, tri, 3);
}

void Graphics::drawLine(float x1, float y1, float x2, float y2, float width, Colour colour,
                        float alpha) {
  const float dx = x2 - x1, dy = y2 - y1;
  const float len = std::sqrt(dx * dx + dy * dy);
  // A line of no length has no direction, and the division by len below would fail.
  if (!(len > 0) || !(width > 0)) return;
  // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 4 this is (0,
  // 2), so the quad covers y from -2 to 2 and ends flush with the end points.
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  const Vertex a = vert(x1 + nx, y1 + ny, colour, alpha), b = vert(x2 + nx, y2 + ny, colour, alpha),
               c = vert(x2 - nx, y2 - ny, colour, alpha), d = vert(x1 - nx, y1 - ny, colour, alpha);
  const Vertex q[6] = {a, b, c, a, c, d};
  submit(kNoTexture, q, 6);
}

void Graphics::drawTriangles(TextureHandle tex, const Vertex* vertices, int count) {
  submit(tex, vertices, count);
}

void Graphics::drawWithMask(SpriteId mask, int maskImage, float maskX, float maskY,
                            float maskXScale, float maskYScale, float maskAngle, SpriteId sprite,
                            float image, float x, float y, float xscale, float yscale, float angle,
                            Colour colour, float alpha) {
  // The mask applies to this one sprite and replaces whatever effect is set, which is put back
  // afterwards.
  Effect before = effect_;
  effect_ = shd_draw_with_mask::place(sprites_, mask, maskImage, maskX, maskY, maskXScale,
                                      maskYScale, maskAngle);
  drawSprite(sprite, image, x, y, xscale, yscale, angle, colour, alpha);
  effect_ = std::move(before);
}

// --- text ----------------------------------------------------------------------------------------

FontId Graphics::addFont(const std::filesystem::path& path, int size, FontStyle style) {
  auto f = fonts_->open(path, size, style);
  if (!f) return kNoFont;
  // The id is the index in the list, so fonts may only be appended and the list never shortened.
  impl_->fonts.push_back(std::move(f));
  return static_cast<FontId>(impl_->fonts.size() - 1);
}

FontId Graphics::addFont(const Files& files, std::string_view rel, int size, FontStyle style) {
  auto path = files.resolveRead(rel);
  return path ? addFont(*path, size, style) : kNoFont;
}

void Graphics::removeFont(FontId font) {
  if (!fontExists(font)) return;
  Impl& im = *impl_;
  // Cached texts of the font go first, with both map entries and the texture, so no text texture
  // is left that refers to a removed font. The slot itself stays, empty, which keeps the other ids
  // valid.
  for (auto it = im.text.begin(); it != im.text.end();) {
    if (it->first.font == font) {
      im.textByTexture.erase(it->second.tex);
      renderer_->destroyTexture(it->second.tex);
      it = im.text.erase(it);
    } else {
      ++it;
    }
  }
  im.fonts[font].reset();
}

bool Graphics::fontExists(FontId font) const {
  return font < impl_->fonts.size() && impl_->fonts[font] != nullptr;
}

// For an unknown font it returns false and leaves w and h untouched.
bool Graphics::textSize(FontId font, std::string_view text, int wrapWidth, int* w, int* h) const {
  if (!fontExists(font)) return false;
  return impl_->fonts[font]->measure(text, wrapWidth, w, h);
}

void Graphics::drawText(FontId font, float x, float y, std::string_view text, Colour colour,
                        float alpha, const TextLayout& layout) {
  if (!fontExists(font) || text.empty()) return;
  Impl& im = *impl_;
  // Negative wrap widths become 0 and so share one entry. Position, scale, angle, colour, alpha
  // and vertical alignment are not part of the key, because they only affect the quad.
  Impl::TextKey key{font, std::string(text), std::max(0, layout.wrapWidth),
                    static_cast<int>(layout.halign)};
  Impl::Cached* c = nullptr;
  auto it = im.text.find(key);
  if (it != im.text.end()) {
    c = &it->second;
  } else {
    auto img = im.fonts[font]->render(text, key.wrap, layout.halign);
    if (!img) return;
    const TextureHandle tex = renderer_->createTexture(*img);
    if (tex == kNoTexture) return;
    im.textByTexture.emplace(tex, key);
    c = &im.text.emplace(key, Impl::Cached{tex, img->width, img->height, 0}).first->second;
    Renderer& r = *renderer_;
    // The entry was added with lastUse 0, which would make it the oldest; it needs its stamp
    // before the trim or it would be dropped at once.
    c->lastUse = ++im.tick;
    Impl::trim(im.text, kTextCacheSize, [&r, &im](auto old) {
      im.textByTexture.erase(old->second.tex);
      r.destroyTexture(old->second.tex);
    });
    c = &im.text.find(key)->second;
  }
  c->lastUse = ++im.tick;
  const float w = static_cast<float>(c->w), h = static_cast<float>(c->h);
  // The alignment picks the point of the text block that lands on (x, y): a text 100 wide gets an
  // origin of 0, 50 or 100 for left, centred or right.
  const float xo = layout.halign == HAlign::Left ? 0 : layout.halign == HAlign::Centre ? w / 2 : w;
  const float yo = layout.valign == VAlign::Top ? 0 : layout.valign == VAlign::Middle ? h / 2 : h;
  quad(c->tex, w, h, xo, yo, x, y, layout.xscale, layout.yscale, layout.angle, colour, alpha, 0, 0,
       1, 1);
}

// --- render targets --------------------------------------------------------------------------

TextureHandle Graphics::createSurface(int w, int h) {
  const TextureHandle t = renderer_->createTarget(w, h);
  // Being in this set is what makes a handle count as a surface in the other calls, and tells
  // effectTexture not to cache its grey copy.
  if (t != kNoTexture) impl_->surfaces.insert(t);
  return t;
}

void Graphics::freeSurface(TextureHandle surface) {
  // Freeing twice, or passing a handle that createSurface didn't return, does nothing, so sprite
  // and cache textures can't be destroyed this way.
  if (!impl_->surfaces.erase(surface)) return;
  renderer_->destroyTexture(surface);
}

bool Graphics::surfaceExists(TextureHandle surface) const {
  return impl_->surfaces.count(surface) != 0;
}

bool Graphics::setTarget(TextureHandle surface) {
  // The application surface can be named by kNoTexture or by its own handle; both are passed on as
  // kNoTexture.
  const bool app = surface == kNoTexture || surface == renderer_->surfaceTexture();
  if (!app && surface != kWindowTarget && !surfaceExists(surface)) return false;
  // Only a successful call pushes the earlier target, so resetTarget should be paired with calls
  // that returned true.
  targetStack_.push_back(renderer_->currentTarget());
  renderer_->setTarget(app ? kNoTexture : surface);
  return true;
}

// Moves drawing to the window, first filling it with the application surface or, with automatic
// drawing off, with black.
void Graphics::beginWindowDraw() {
  if (autoDraw_) {
    renderer_->drawSurfaceToWindow();
  } else {
    renderer_->setTarget(kWindowTarget);
    renderer_->clear(c_black, 1);
  }
  // Targets set before this point are forgotten, so a later resetTarget can't lead drawing back to
  // them.
  targetStack_.clear();
  renderer_->setTarget(kWindowTarget);
}

void Graphics::endFrame() {
  // If drawing has not been moved to the window yet, this does it now, so that the frame shown has
  // its background.
  if (renderer_->currentTarget() != kWindowTarget) beginWindowDraw();
  renderer_->showWindow();
  targetStack_.clear();
  // The next frame starts on the application surface with an empty target stack.
  renderer_->setTarget(kNoTexture);
}

bool Graphics::resetTarget() {
  if (targetStack_.empty()) return false;
  const TextureHandle back = targetStack_.back();
  targetStack_.pop_back();
  // A surface may have been freed while it was on the stack; drawing then goes to the application
  // surface instead.
  renderer_->setTarget(back == kNoTexture || back == kWindowTarget || surfaceExists(back) ? back
                                                                                      : kNoTexture);
  return true;
}

void Graphics::setBlendEnabled(bool on) {
  blend_ = on;
  renderer_->setBlendMode(on ? BlendMode::Blend : BlendMode::None);
}

void Graphics::drawSurface(TextureHandle surface, float x, float y, float xscale, float yscale,
                           float rotation, Colour colour, float alpha) {
  int w = 0, h = 0;
  // An unknown handle draws nothing. The origin passed to quad is 0, 0, so the surface turns
  // around its top left corner.
  if (!renderer_->textureSize(surface, &w, &h)) return;
  quad(surface, static_cast<float>(w), static_cast<float>(h), 0, 0, x, y, xscale, yscale, rotation,
       colour, alpha, 0, 0, 1, 1);
}

SpriteId Graphics::surfaceToSprite(TextureHandle surface, int x, int y, int w, int h,
                                   float xorigin, float yorigin) {
  if (surface != kNoTexture && surface != renderer_->surfaceTexture() && !surfaceExists(surface))
    return kNoSprite;
  return sprites_.fromTarget(surface, x, y, w, h, xorigin, yorigin);
}

SpriteId Graphics::surfaceIntoSprite(TextureHandle surface, float xorigin, float yorigin) {
  // A surface that is being drawn to, or that resetTarget would return to, can't be handed over.
  if (!surfaceExists(surface) || renderer_->currentTarget() == surface ||
      std::find(targetStack_.begin(), targetStack_.end(), surface) != targetStack_.end())
    return kNoSprite;
  const SpriteId sprite = sprites_.adoptTarget(surface, xorigin, yorigin);
  // The texture now belongs to the sprite, so it leaves the set without being destroyed, and
  // freeSurface will ignore its handle. If the hand-over fails, the surface stays registered and
  // the caller must still free it.
  if (sprite.valid()) impl_->surfaces.erase(surface);
  return sprite;
}

bool Graphics::saveSurfacePng(Files& files, TextureHandle surface, std::string_view rel) {
  if (surface != kNoTexture && surface != renderer_->surfaceTexture() && !surfaceExists(surface))
    return false;
  const Image img = renderer_->readPixels(surface);
  // If no pixels could be read, it returns false and no file is written.
  return !img.empty() && savePng(files, img, rel);
}

}  // namespace engine
