#pragma once
// Drawing helpers over cairo for the asset generator: one friendly style for every picture
// (rounded shapes, soft vertical gradients, a light rim and a soft drop shadow).
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace gen {

struct Rgb {
  double r = 1, g = 1, b = 1;
};
Rgb hex(std::uint32_t rrggbb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // toward white
Rgb darker(Rgb c, double t);   // toward black

// A few named colours of the house palette.
namespace pal {
inline const Rgb pink = {1.0, 0.55, 0.78};
inline const Rgb rose = {0.98, 0.36, 0.62};
inline const Rgb violet = {0.68, 0.52, 0.98};
inline const Rgb sky = {0.45, 0.75, 1.0};
inline const Rgb mint = {0.45, 0.88, 0.70};
inline const Rgb lemon = {1.0, 0.88, 0.35};
inline const Rgb peach = {1.0, 0.70, 0.50};
inline const Rgb coral = {1.0, 0.50, 0.45};
inline const Rgb gold = {1.0, 0.78, 0.20};
inline const Rgb white = {1, 1, 1};
inline const Rgb ink = {0.36, 0.22, 0.42};
inline const Rgb grey = {0.70, 0.70, 0.76};
}  // namespace pal

// Text faces loaded from font files (no system font lookup, so output never depends on the
// machine's font configuration).
class Fonts {
public:
  explicit Fonts(const std::string& regularFile, const std::string& boldFile);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  cairo_font_face_t* bold() const { return bold_; }
  cairo_font_face_t* regular() const { return regular_; }

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  cairo_font_face_t* bold_ = nullptr;
  cairo_font_face_t* regular_ = nullptr;
};

class Canvas {
public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return w_; }
  int height() const { return h_; }
  bool writePng(const std::string& file) const;

private:
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Paths
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
              double rotation = -1.5707963267948966);
void circlePath(cairo_t* cr, double cx, double cy, double r);

void setColor(cairo_t* cr, Rgb c, double a = 1.0);
// Fills the current path with a vertical gradient from top colour to bottom colour.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0,
                  bool preserve = false);
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                double alpha = 1.0, bool preserve = false);

// A glossy rounded panel: shadow, gradient body, rim, top shine.
void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base,
                 double rim = 4.0);
// A round glossy button.
void glossyCircle(cairo_t* cr, double cx, double cy, double r, Rgb base);
// A gold coin with a star.
void coin(cairo_t* cr, double cx, double cy, double r);
// A shiny heart.
void shinyHeart(cairo_t* cr, double cx, double cy, double size, Rgb base);
// A padlock.
void padlock(cairo_t* cr, double cx, double cy, double size);
// A play triangle (video mark).
void playMark(cairo_t* cr, double cx, double cy, double r, Rgb color);
// Arrow pointing right (mirror the canvas for left).
void arrowRight(cairo_t* cr, double cx, double cy, double size, Rgb color);
// Tick and cross marks.
void tick(cairo_t* cr, double cx, double cy, double size, Rgb color, double width);
void cross(cairo_t* cr, double cx, double cy, double size, Rgb color, double width);

// Text: centred at (cx, cy) (cy = visual middle), shrunk to fit maxWidth; outline in darker
// colour when outline > 0.
void drawText(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy,
              double size, double maxWidth, Rgb fill, Rgb outline, double outlineWidth);
double textWidth(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double size);

// Trims fully transparent borders; returns the kept rectangle in pixels.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};
PixelBox opaqueBounds(cairo_surface_t* s);

// A deterministic hash for choosing variants.
std::uint32_t hash32(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);
std::uint32_t hashText(const std::string& s);

}  // namespace gen
