/*
 * Draws vector artwork with cairo: colour arithmetic, path builders, shaded shapes built from
 * them, fitted text, and helpers that measure and hash. The path builders only add to the
 * context's current path, and a later fill or stroke paints it. The shaded shapes paint back to
 * front, from shadow or dark edge through body to highlight, so the order of their blocks matters.
 * Many helpers leave their colour, line width or line caps set on the context, so a caller should
 * set what it needs before drawing.
 */
#include "tools/assetgen/canvas.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gen {

// Reads 0xRRGGBB and ignores higher bits: 0xc97a10 gives 201/255, 122/255 and 16/255, about 0.79,
// 0.48 and 0.06.
Rgb hex(std::uint32_t v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
// Linear per channel and not clamped, so t should stay within 0 to 1. For a channel of 0.2,
// lighter by 0.35 gives 0.2 + 0.8 * 0.35 = 0.48, and darker by 0.25 gives 0.15.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

struct Fonts::Impl {
  FT_Library lib = nullptr;
  FT_Face regular = nullptr, bold = nullptr;
};

Fonts::Fonts(const std::string& regularFile, const std::string& boldFile)
    : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->lib)) throw std::runtime_error("freetype init failed");
  if (FT_New_Face(impl_->lib, regularFile.c_str(), 0, &impl_->regular))
    throw std::runtime_error("cannot open font " + regularFile);
  if (FT_New_Face(impl_->lib, boldFile.c_str(), 0, &impl_->bold))
    throw std::runtime_error("cannot open font " + boldFile);
  // The cairo face refers to the FreeType face without taking ownership, so impl_ has to keep it
  // open while cairo draws with it.
  regular_ = cairo_ft_font_face_create_for_ft_face(impl_->regular, 0);
  bold_ = cairo_ft_font_face_create_for_ft_face(impl_->bold, 0);
}

Fonts::~Fonts() {
  // Released in reverse order of dependence: cairo faces, then the FreeType faces under them, then
  // the library.
  cairo_font_face_destroy(regular_);
  cairo_font_face_destroy(bold_);
  FT_Done_Face(impl_->regular);
  FT_Done_Face(impl_->bold);
  FT_Done_FreeType(impl_->lib);
}

Canvas::Canvas(int w, int h) : w_(w), h_(h) {
  // A zero or negative size still gets a surface of at least 1 pixel each way, while w_ and h_
  // keep the size asked for.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h));
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

bool Canvas::writePng(const std::string& file) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Capping the radius at half the shorter side keeps the corners from overlapping: a 40 by 20 box
  // with r = 15 uses 10 and gets semicircular ends. The straight sides come from cairo_arc, which
  // draws a line from the current point to the start of each arc.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
  // s = full width; the heart's visual centre is (cx, cy)
  const double w = s / 2;
  // With s = 100 around (0, 0), the lower tip is at (0, 47.5), the notch at (0, -25) and the sides
  // near x = -50 and 50. The right half mirrors the left, so change their control points together.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + w * 0.95);
  cairo_curve_to(cr, cx - w * 0.2, cy + w * 0.75, cx - w * 1.05, cy + w * 0.25, cx - w, cy - w * 0.3);
  cairo_curve_to(cr, cx - w * 0.95, cy - w * 0.95, cx - w * 0.2, cy - w * 1.05, cx, cy - w * 0.5);
  cairo_curve_to(cr, cx + w * 0.2, cy - w * 1.05, cx + w * 0.95, cy - w * 0.95, cx + w, cy - w * 0.3);
  cairo_curve_to(cr, cx + w * 1.05, cy + w * 0.25, cx + w * 0.2, cy + w * 0.75, cx, cy + w * 0.95);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and inner corners alternate, so 5 points give 10 vertices 36 degrees apart. The
    // rotation is the angle of the first tip, and as y grows downward, -pi/2 points it up.
    const double a = rotation + i * M_PI / points;
    const double r = (i % 2 == 0) ? outer : inner;
    const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void setColor(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

namespace {
// Fills the current path (keeping it when preserve) with a gradient from `from` to `to`, then
// frees the pattern.
void fillGradient(cairo_t* cr, cairo_pattern_t* p, Rgb from, Rgb to, double alpha, bool preserve) {
  cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, alpha);
  cairo_set_source(cr, p);
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
  // The context took its own reference in cairo_set_source, so only the creator's reference is
  // dropped here.
  cairo_pattern_destroy(p);
}
}  // namespace

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha,
                  bool preserve) {
  // The ramp follows y0 and y1, not the bounds of the path; parts of the shape beyond them take
  // the nearer end colour.
  fillGradient(cr, cairo_pattern_create_linear(0, y0, 0, y1), top, bottom, alpha, preserve);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha,
                bool preserve) {
  fillGradient(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r), inner, outer, alpha, preserve);
}

void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base,
                 double rim) {
  // soft shadow
  for (int i = 3; i >= 1; --i) {
    // The three layers sit 6.5, 5 and 3.5 below y, and where they overlap their opacity builds up
    // to about 0.22. The lowest reaches 4.5 below y + h, so the canvas needs room there.
    roundedRect(cr, x + 1, y + 2 + i * 1.5, w - 2, h - 2, r);
    setColor(cr, darker(base, 0.6), 0.08);
    cairo_fill(cr);
  }
  roundedRect(cr, x, y, w, h - 4, r);
  setColor(cr, darker(base, 0.25));
  cairo_fill(cr);
  // The inset leaves rim * 0.5 of the dark base showing at the top and sides but a full rim at the
  // bottom: with rim = 4, that is 2 and 4.
  roundedRect(cr, x + rim * 0.5, y + rim * 0.5, w - rim, h - 4 - rim * 1.5, std::max(1.0, r - rim * 0.5));
  fillVertical(cr, y, y + h, lighter(base, 0.35), base);
  // shine
  roundedRect(cr, x + rim + w * 0.04, y + rim + 1, w - 2 * rim - w * 0.08, (h - 4) * 0.38,
              std::max(1.0, r - rim));
  fillVertical(cr, y, y + h * 0.45, {1, 1, 1}, lighter(base, 0.5), 0.55);
}

void glossyCircle(cairo_t* cr, double cx, double cy, double r, Rgb base) {
  circlePath(cr, cx, cy + r * 0.06, r);
  setColor(cr, darker(base, 0.5), 0.18);
  cairo_fill(cr);
  circlePath(cr, cx, cy, r * 0.97);
  setColor(cr, darker(base, 0.22));
  cairo_fill(cr);
  circlePath(cr, cx, cy - r * 0.02, r * 0.88);
  fillVertical(cr, cy - r, cy + r, lighter(base, 0.4), base);
  // Cairo transforms points as they are added and restore does not touch the path, so the squashed
  // ellipse survives the restore while the gradient below uses unscaled coordinates.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - r * 0.42);
  cairo_scale(cr, 1.0, 0.55);
  circlePath(cr, 0, 0, r * 0.62);
  cairo_restore(cr);
  fillVertical(cr, cy - r, cy, {1, 1, 1}, lighter(base, 0.6), 0.5);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
  circlePath(cr, cx, cy + r * 0.08, r);
  setColor(cr, hex(0xc97a10));
  cairo_fill(cr);
  circlePath(cr, cx, cy, r);
  fillVertical(cr, cy - r, cy + r, hex(0xffe680), hex(0xf5a623));
  circlePath(cr, cx, cy, r * 0.76);
  // This ramp runs from dark to light, opposite to the outer disc, which makes the face look
  // sunken inside the rim.
  fillVertical(cr, cy - r, cy + r, hex(0xf7b733), hex(0xffe27a));
  starPath(cr, cx, cy, r * 0.5, r * 0.22);
  setColor(cr, hex(0xfff6c8));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xd98c18));
  // At least one unit wide, so small coins keep a visible star outline: r = 10 would otherwise
  // give 0.6.
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.35, cy - r * 0.45);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 1, 0.5);
  circlePath(cr, 0, 0, r * 0.28);
  cairo_restore(cr);
  setColor(cr, {1, 1, 1}, 0.6);
  cairo_fill(cr);
}

void shinyHeart(cairo_t* cr, double cx, double cy, double size, Rgb base) {
  heartPath(cr, cx, cy + size * 0.04, size);
  setColor(cr, darker(base, 0.35));
  cairo_fill(cr);
  // The front heart is smaller and sits higher than the dark one, leaving an edge that is thickest
  // at the lower tip, about 0.07 of the size.
  heartPath(cr, cx, cy, size * 0.94);
  fillVertical(cr, cy - size / 2, cy + size / 2, lighter(base, 0.35), base);
  cairo_save(cr);
  cairo_translate(cr, cx - size * 0.22, cy - size * 0.2);
  cairo_rotate(cr, -0.7);
  cairo_scale(cr, 1, 0.55);
  circlePath(cr, 0, 0, size * 0.12);
  cairo_restore(cr);
  setColor(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

void padlock(cairo_t* cr, double cx, double cy, double s) {
  cairo_set_line_width(cr, s * 0.13);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  // With y downward, the arc from pi to 2 pi passes over the top. The legs end at cy + 0.05 s,
  // below the body's top edge at cy - 0.02 s, so the body must be painted afterwards to cover
  // their ends.
  cairo_arc(cr, cx, cy - s * 0.1, s * 0.26, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + s * 0.26, cy + s * 0.05);
  cairo_move_to(cr, cx - s * 0.26, cy + s * 0.05);
  cairo_line_to(cr, cx - s * 0.26, cy - s * 0.1);
  setColor(cr, hex(0x9aa3b5));
  cairo_stroke(cr);
  roundedRect(cr, cx - s * 0.42, cy - s * 0.02, s * 0.84, s * 0.56, s * 0.12);
  fillVertical(cr, cy, cy + s * 0.55, hex(0xffd866), hex(0xf0a020));
  circlePath(cr, cx, cy + s * 0.22, s * 0.08);
  setColor(cr, hex(0x8a5a10));
  cairo_fill(cr);
}

void playMark(cairo_t* cr, double cx, double cy, double r, Rgb color) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.4, cy - r * 0.55);
  cairo_line_to(cr, cx + r * 0.6, cy);
  cairo_line_to(cr, cx - r * 0.4, cy + r * 0.55);
  cairo_close_path(cr);
  setColor(cr, color);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, r * 0.15);
  // Stroking the same path in the same colour rounds the corners and grows the triangle by half
  // the line width, 0.075 r.
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
}

void arrowRight(cairo_t* cr, double cx, double cy, double s, Rgb color) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.45, cy - s * 0.2);
  cairo_line_to(cr, cx + s * 0.02, cy - s * 0.2);
  cairo_line_to(cr, cx + s * 0.02, cy - s * 0.45);
  cairo_line_to(cr, cx + s * 0.5, cy);
  cairo_line_to(cr, cx + s * 0.02, cy + s * 0.45);
  cairo_line_to(cr, cx + s * 0.02, cy + s * 0.2);
  cairo_line_to(cr, cx - s * 0.45, cy + s * 0.2);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.12);
  setColor(cr, color);
  // The rounded stroke adds 0.06 s around the outline, so the tip reaches cx + 0.56 s rather than
  // 0.5 s.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

// The width is in drawing units and does not scale with s. Both arms form one sub-path, so the
// round join applies at the corner.
void tick(cairo_t* cr, double cx, double cy, double s, Rgb color, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.4, cy);
  cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
  cairo_line_to(cr, cx + s * 0.42, cy - s * 0.32);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  setColor(cr, color);
  cairo_stroke(cr);
}

void cross(cairo_t* cr, double cx, double cy, double s, Rgb color, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.32, cy - s * 0.32);
  cairo_line_to(cr, cx + s * 0.32, cy + s * 0.32);
  cairo_move_to(cr, cx + s * 0.32, cy - s * 0.32);
  cairo_line_to(cr, cx - s * 0.32, cy + s * 0.32);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  setColor(cr, color);
  cairo_stroke(cr);
}

double textWidth(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double size) {
  cairo_save(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  // This is the advance, which includes trailing spaces, whereas drawText fits and centres by the
  // inked width.
  return e.x_advance;
}

void drawText(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy,
              double size, double maxWidth, Rgb fill, Rgb outline, double outlineWidth) {
  cairo_save(cr);
  cairo_set_font_face(cr, face);
  cairo_font_options_t* fo = cairo_font_options_create();
  // With hinting off, glyph shapes and metrics scale in proportion to the size, which the single
  // shrinking step below relies on.
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  double s = size;
  const double ow = outlineWidth > 0 ? outlineWidth * 2 : 0;
  // The outline adds its width on both sides, so it counts towards the limit. Text 180 wide with
  // an outline of 5 needs 190; a limit of 95 halves the font size, and the outline is halved too
  // when stroked. A maxWidth of 0 or less turns fitting off.
  if (maxWidth > 0 && e.width + ow > maxWidth) {
    s = size * maxWidth / (e.width + ow);
    cairo_set_font_size(cr, s);
    cairo_text_extents(cr, text.c_str(), &e);
  }
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // Centres the ink rather than the advance: for width 50, bearing 3 and cx = 100 the origin is
  // 72, so the ink spans 75 to 125.
  const double x = cx - e.width / 2 - e.x_bearing;
  // The baseline comes from the font's ascent and descent, not this string's ink, so labels of one
  // size line up whether or not they have descenders.
  const double y = cy + (fe.ascent - fe.descent) / 2 - s * 0.04;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  if (outlineWidth > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke straddles the glyph edge and the fill painted later covers its inner half, so the
    // line is doubled to show the full outline width.
    cairo_set_line_width(cr, outlineWidth * 2 * s / size);
    setColor(cr, outline);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

PixelBox opaqueBounds(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  // Starting with inverted bounds lets the first visible pixel set all four, and x1 stays -1 when
  // there is none.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    // Expects ARGB32 pixels, 32-bit words with alpha in the top byte. The stride is in bytes, so
    // it is added before the cast. Alpha of 2 or less counts as empty.
    const auto* row = reinterpret_cast<const std::uint32_t*>(d + y * stride);
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) > 2) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return {0, 0, 0, 0};
  // Both ends are inclusive, hence the + 1: a lone pixel at (5, 7) gives {5, 7, 1, 1}.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// FNV-1a over the 12 bytes of the arguments, low byte first, so argument order matters. Taking
// bytes by shifting makes the result independent of the machine's byte order, and unsigned
// overflow wraps as intended.
std::uint32_t hash32(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::uint32_t h = 2166136261u;
  for (std::uint32_t v : {a, b, c}) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (i * 8)) & 255u;
      h *= 16777619u;
    }
  }
  // Folds high bits into the low ones, so callers that keep only the low bits still get well-mixed
  // values.
  h ^= h >> 15;
  h *= 0x2c1b3c6dU;
  h ^= h >> 12;
  return h;
}

std::uint32_t hashText(const std::string& s) {
  std::uint32_t h = 2166136261u;
  // Unsigned bytes keep characters above 127 from being sign-extended, which would make the hash
  // depend on the platform's char type.
  for (unsigned char ch : s) {
    h ^= ch;
    h *= 16777619u;
  }
  return hash32(h);
}

}  // namespace gen
