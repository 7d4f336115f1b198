/*
 * CPU versions of the picture effects: grey conversion, a rectangular cut-out with faded edges,
 * masking by another sprite, and halving. The grey pair shares two formulas between whole images
 * and single vertices. The cut-out works on geometry, splitting triangles until vertex alpha can
 * carry the fade. Masking takes two steps: a parameter block records how the mask lies in the
 * scene, then each texel of the frame is carried to its scene position and back into the mask to
 * look up an alpha. No state outlives a call except scratch vertex lists kept per thread.
 */
#include "engine/gfx/effects.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Rounds to the nearest byte, so 99.5 gives 100. The negated test also sends NaN to 0, which a
// plain v <= 0 would let through to the cast.
std::uint8_t clampByte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint8_t>(v + 0.5f);
}
// The weights add up to 1, so white stays white and the formula serves bytes (0..255) and vertex
// colours alike.
float luma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }
float lightness(float r, float g, float b) {
  return (std::max({r, g, b}) + std::min({r, g, b})) / 2;
}
// Writes one grey value to the three colour bytes of each texel and keeps its alpha. The bound i +
// 3 stops before an incomplete last texel.
template <class F>
Image convert(const Image& src, F f) {
  Image out = src;
  for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    const std::uint8_t v = clampByte(f(out.rgba[i], out.rgba[i + 1], out.rgba[i + 2]));
    out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = v;
  }
  return out;
}
}  // namespace

// An unknown mask sprite leaves width and height 0, which maskAlphaAt reads as fully hidden. The
// origin is stored as a fraction of the size: 32 in a width of 128 becomes 0.25.
shd_draw_with_mask shd_draw_with_mask::place(const SpriteStore& sprites, SpriteId mask, int image,
                                             float x, float y, float xscale, float yscale,
                                             float angle) {
  shd_draw_with_mask fx;
  fx.mask = mask;
  fx.maskImage = image;
  const SpriteInfo* info = sprites.info(mask);
  const float w = info ? static_cast<float>(info->width) : 0;
  const float h = info ? static_cast<float>(info->height) : 0;
  fx.data_mask[0] = x;
  fx.data_mask[1] = y;
  fx.data_mask[2] = w;
  fx.data_mask[3] = h;
  fx.uvs_mask_scale_and_offset[0] = xscale;
  fx.uvs_mask_scale_and_offset[1] = yscale;
  fx.uvs_mask_scale_and_offset[2] = (info && w > 0) ? info->xorigin / w : 0;
  fx.uvs_mask_scale_and_offset[3] = (info && h > 0) ? info->yorigin / h : 0;
  const float rad = angle * kPi / 180.0f;
  fx.rotaion_mask[0] = std::cos(rad);
  fx.rotaion_mask[1] = std::sin(rad);
  return fx;
}

Image grayscaleImage(const Image& src) { return convert(src, luma); }
Image desaturateLImage(const Image& src) { return convert(src, lightness); }

void grayscaleVertex(Vertex& v) { v.r = v.g = v.b = luma(v.r, v.g, v.b); }
void desaturateLVertex(Vertex& v) { v.r = v.g = v.b = lightness(v.r, v.g, v.b); }

// --- soft rectangle cut-out -------------------------------------------------------------------

namespace {

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
  Vertex o;
  o.x = a.x + (b.x - a.x) * t;
  o.y = a.y + (b.y - a.y) * t;
  o.r = a.r + (b.r - a.r) * t;
  o.g = a.g + (b.g - a.g) * t;
  o.b = a.b + (b.b - a.b) * t;
  o.a = a.a + (b.a - a.a) * t;
  o.u = a.u + (b.u - a.u) * t;
  o.v = a.v + (b.v - a.v) * t;
  return o;
}

// Keeps the part of a convex polygon where sign * (coord - edge) >= 0 (axis 0 = x, 1 = y).
void clipPoly(std::vector<Vertex>& poly, int axis, float edge, float sign, std::vector<Vertex>& tmp) {
  tmp.clear();
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vertex& a = poly[i];
    const Vertex& b = poly[(i + 1) % n];
    const float da = sign * ((axis == 0 ? a.x : a.y) - edge);
    const float db = sign * ((axis == 0 ? b.x : b.y) - edge);
    if (da >= 0) tmp.push_back(a);
    // The two distances lie on different sides here, so the divisor is never 0. With edge 10 and
    // sign 1, going from x = 4 to x = 16 gives -6 / -12 = 0.5, a new corner at x = 10.
    if ((da >= 0) != (db >= 0)) tmp.push_back(lerp(a, b, da / (da - db)));
  }
  poly.swap(tmp);
}

}  // namespace

// Appends to out without clearing it. The input must not lie inside out, since growing that vector
// could move the triangles still being read.
void rectCutOutSmooth(const shd_rectCutOutSmooth& fx, const Vertex* in, int count,
                      std::vector<Vertex>& out) {
  const float l = fx.v_rect[0], t = fx.v_rect[1], r = fx.v_rect[2], b = fx.v_rect[3];
  if (!(r > l) || !(b > t) || !in) return;
  // The soft edge cannot be wider than half the rectangle.
  const float border = std::clamp(fx.f_border, 0.0f, std::min(r - l, b - t) / 2);
  // Cells of the grid: the soft edge bands and the solid middle.
  float xs[4] = {l, l + border, r - border, r};
  float ys[4] = {t, t + border, b - border, b};
  // Alpha factor along one axis: for a span of 0 to 100 and a border of 20, position 5 gives 5 /
  // 20 = 0.25. It bends only at the grid lines, which is why triangles are cut there before the
  // factor is put on their corners.
  auto fade = [&](float v, float lo, float hi) {
    if (border <= 0) return 1.0f;
    return std::clamp(std::min(v - lo, hi - v) / border, 0.0f, 1.0f);
  };
  // Scratch lists kept between calls (the category bar cuts its icons every frame).
  static thread_local std::vector<Vertex> cell, tmp;
  for (int k = 0; k + 2 < count; k += 3) {
    const Vertex* tri = in + k;
    const float minx = std::min({tri[0].x, tri[1].x, tri[2].x}), maxx = std::max({tri[0].x, tri[1].x, tri[2].x});
    const float miny = std::min({tri[0].y, tri[1].y, tri[2].y}), maxy = std::max({tri[0].y, tri[1].y, tri[2].y});
    // Wholly outside: nothing. A line the triangle does not cross leaves it as it is, so it is
    // only cut by the lines it crosses, in the cells it reaches.
    if (!(maxx > l && minx < r && maxy > t && miny < b)) continue;
    for (int cy = 0; cy < 3; ++cy) {
      // Skips empty bands too: the outer ones when the border is 0, the middle one when the border
      // takes half the height.
      if (!(ys[cy + 1] > ys[cy]) || !(maxy > ys[cy] && miny < ys[cy + 1])) continue;
      for (int cx = 0; cx < 3; ++cx) {
        if (!(xs[cx + 1] > xs[cx]) || !(maxx > xs[cx] && minx < xs[cx + 1])) continue;
        cell.assign(tri, tri + 3);
        if (minx < xs[cx]) clipPoly(cell, 0, xs[cx], 1, tmp);
        if (maxx > xs[cx + 1]) clipPoly(cell, 0, xs[cx + 1], -1, tmp);
        if (miny < ys[cy]) clipPoly(cell, 1, ys[cy], 1, tmp);
        if (maxy > ys[cy + 1]) clipPoly(cell, 1, ys[cy + 1], -1, tmp);
        if (cell.size() < 3) continue;
        // The factor depends on position alone, so cells sharing a cut corner give it the same
        // fade and no seam appears.
        for (Vertex& v : cell) v.a *= fade(v.x, l, r) * fade(v.y, t, b);
        // Clipping keeps the polygon convex, so a fan from its first corner covers it: five
        // corners make three triangles.
        for (std::size_t i = 1; i + 1 < cell.size(); ++i) {
          out.push_back(cell[0]);
          out.push_back(cell[i]);
          out.push_back(cell[i + 1]);
        }
      }
    }
  }
}

// --- masked drawing -----------------------------------------------------------------------------

float maskAlphaAt(const shd_draw_with_mask& fx, const Image& mask, float px, float py) {
  if (mask.empty() || fx.data_mask[2] <= 0 || fx.data_mask[3] <= 0) return 0;
  const float dx = px - fx.data_mask[0], dy = py - fx.data_mask[1];
  // Turned back by the mask angle (counter-clockwise on screen with y down).
  const float c = fx.rotaion_mask[0], s = fx.rotaion_mask[1];
  // Inverse of the rotation that maskedImage applies to the frame; the signs of the sine terms
  // must stay opposite in the two places.
  float lx = dx * c - dy * s;
  float ly = dx * s + dy * c;
  const float sx = fx.uvs_mask_scale_and_offset[0], sy = fx.uvs_mask_scale_and_offset[1];
  if (sx == 0 || sy == 0) return 0;
  lx /= sx;
  ly /= sy;
  // Adds the origin back and turns the distance into a fraction of the mask: with width 128 and
  // origin fraction 0.25, lx = 32 gives 64 / 128 = 0.5.
  const float u = (lx + fx.uvs_mask_scale_and_offset[2] * fx.data_mask[2]) / fx.data_mask[2];
  const float v = (ly + fx.uvs_mask_scale_and_offset[3] * fx.data_mask[3]) / fx.data_mask[3];
  if (u < 0 || u >= 1 || v < 0 || v >= 1) return 0;
  const float tu = fx.uvs_mask[0] + u * (fx.uvs_mask[2] - fx.uvs_mask[0]);
  const float tv = fx.uvs_mask[1] + v * (fx.uvs_mask[3] - fx.uvs_mask[1]);
  // The clamp keeps the index inside the picture when the remapped coordinate reaches 1 or falls
  // outside 0..1.
  const int ix = std::clamp(static_cast<int>(tu * mask.width), 0, mask.width - 1);
  const int iy = std::clamp(static_cast<int>(tv * mask.height), 0, mask.height - 1);
  return mask.at(ix, iy)[3] / 255.0f;
}

// The result keeps the frame's size and colours and holds only for this placement: moving, scaling
// or turning either the sprite or the mask needs a new one.
Image maskedImage(const Image& frame, const SpritePlacement& at, const shd_draw_with_mask& fx,
                  const Image& maskImage) {
  Image out = frame;
  const float rad = at.angle * kPi / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  for (int j = 0; j < out.height; ++j) {
    for (int i = 0; i < out.width; ++i) {
      std::uint8_t* p = out.at(i, j);
      if (p[3] == 0) continue;
      // Half a texel is added so that the mask is tested at the texel's centre, not its corner.
      const float lx = (i + 0.5f - at.xorigin) * at.xscale;
      const float ly = (j + 0.5f - at.yorigin) * at.yscale;
      const float px = at.x + lx * c + ly * s;
      const float py = at.y - lx * s + ly * c;
      p[3] = clampByte(p[3] * maskAlphaAt(fx, maskImage, px, py));
    }
  }
  return out;
}


// Even sides let each output texel cover a whole 2 x 2 block; the smallest accepted side, 32,
// gives 16.
bool halvable(int w, int h) { return w >= 32 && h >= 32 && w % 2 == 0 && h % 2 == 0; }

void halfSizeRow(const std::uint8_t* a, const std::uint8_t* b, int outWidth, std::uint8_t* out) {
  for (int x = 0; x < outWidth; ++x)
    for (int c = 0; c < 4; ++c) {
      // Output texel x averages texels 2x and 2x + 1 of both rows, so each row needs 8 * outWidth
      // readable bytes. Adding 2 rounds halves up: 0, 0, 1, 1 gives (2 + 2) / 4 = 1.
      const int i = 8 * x + c;
      out[4 * x + c] = static_cast<std::uint8_t>((a[i] + a[i + 4] + b[i] + b[i + 4] + 2) / 4);
    }
}

// Does not check halvable itself: an odd last row or column is dropped, so a width of 33 gives 16.
Image halfSizeImage(const Image& img) {
  Image out(img.width / 2, img.height / 2);
  for (int y = 0; y < out.height; ++y)
    halfSizeRow(img.at(0, 2 * y), img.at(0, 2 * y + 1), out.width, out.at(0, y));
  return out;
}

}  // namespace engine
