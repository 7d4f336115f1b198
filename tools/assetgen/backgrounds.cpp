// Level backgrounds: one scene per file name, full size for the dress-up screens and a small
// copy for the menu's level tiles.
#include <cmath>
#include <string>

#include "frame/assets/asset_manifest.hpp"
#include "tools/assetgen/pack.hpp"

namespace gen {

namespace {

// Paints the scenes with cairo in a space of 720 by 1280 units, y growing downwards, and hands
// them to the pack as PNG pictures. addBackgrounds gives the pack one job per name; the job calls
// scene twice, for the large picture and the tile, with a different transform set beforehand.
// Within a scene later shapes cover earlier ones, so the order runs broadly from far to near.
// Scattered details take their places from a hash of the name, so both pictures of a scene agree.
constexpr double W = 720, H = 1280;  // design size of a scene

// Joins three circles and a base bar in one path and fills it once, so overlaps do not look denser
// when a is below 1. The cloud is about 1.9 s wide around x and reaches from y - 0.85 s to y +
// 0.45 s.
void cloud(cairo_t* cr, double x, double y, double s, double a = 0.95) {
  circlePath(cr, x - s * 0.5, y, s * 0.45);
  circlePath(cr, x, y - s * 0.25, s * 0.6);
  circlePath(cr, x + s * 0.55, y, s * 0.42);
  roundedRect(cr, x - s * 0.95, y - s * 0.05, s * 1.9, s * 0.5, s * 0.25);
  setColor(cr, {1, 1, 1}, a);
  cairo_fill(cr);
}

// y is the ground line. The trunk goes first, so the crown hides its upper end. With y = 900 and s
// = 260 the crown's top is at 900 - 1.27 * 260, about 570.
void tree(cairo_t* cr, double x, double y, double s, Rgb leaves) {
  roundedRect(cr, x - s * 0.09, y - s * 0.6, s * 0.18, s * 0.62, s * 0.05);
  setColor(cr, hex(0xa8714a));
  cairo_fill(cr);
  circlePath(cr, x, y - s * 0.85, s * 0.42);
  circlePath(cr, x - s * 0.3, y - s * 0.65, s * 0.3);
  circlePath(cr, x + s * 0.3, y - s * 0.65, s * 0.3);
  fillVertical(cr, y - s * 1.3, y - s * 0.4, lighter(leaves, 0.3), leaves);
}

void pine(cairo_t* cr, double x, double y, double s, Rgb c) {
  cairo_rectangle(cr, x - s * 0.07, y - s * 0.2, s * 0.14, s * 0.2);
  setColor(cr, hex(0x9a6a44));
  cairo_fill(cr);
  // Stacks the tiers from the bottom up, each narrower and covering the tip of the one below by
  // 0.1 s. With y = 860 and s = 320 the last tip is at 860 - 1.15 * 320 = 492.
  for (int i = 0; i < 3; ++i) {
    const double top = y - s * (0.55 + i * 0.3), base = y - s * (0.15 + i * 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + s * (0.42 - i * 0.1), base);
    cairo_line_to(cr, x - s * (0.42 - i * 0.1), base);
    cairo_close_path(cr);
    fillVertical(cr, top, base, lighter(c, 0.25), c);
  }
}

void flower(cairo_t* cr, double x, double y, double s, Rgb petal) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    circlePath(cr, x + std::cos(a) * s * 0.5, y + std::sin(a) * s * 0.5, s * 0.42);
  }
  setColor(cr, petal);
  cairo_fill(cr);
  circlePath(cr, x, y, s * 0.32);
  setColor(cr, pal::lemon);
  cairo_fill(cr);
}

// Draws a wavy top edge around y and fills from there down to H, so nearer hills must be drawn
// after farther ones. The edge is 36 straight pieces, each 20 units across; y = 760 with amp = 40
// keeps it between 720 and 800.
void hills(cairo_t* cr, double y, Rgb top, Rgb bottom, double amp, double phase) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, H);
  for (int i = 0; i <= 36; ++i) {
    const double x = i * W / 36;
    cairo_line_to(cr, x, y + std::sin(i * 0.45 + phase) * amp);
  }
  cairo_line_to(cr, W, H);
  cairo_close_path(cr);
  fillVertical(cr, y - amp, H, top, bottom);
}

void sky(cairo_t* cr, Rgb top, Rgb bottom) {
  cairo_rectangle(cr, 0, 0, W, H);
  fillVertical(cr, 0, H, top, bottom);
}

void sun(cairo_t* cr, double x, double y, double r) {
  starPath(cr, x, y, r * 1.5, r * 1.1, 12);
  setColor(cr, hex(0xffe27a), 0.7);
  cairo_fill(cr);
  circlePath(cr, x, y, r);
  fillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, hex(0xfff6b0), hex(0xffc940));
}

void sparkles(cairo_t* cr, std::uint32_t seed, int n, double y0, double y1, Rgb c, double size) {
  for (int i = 0; i < n; ++i) {
    const std::uint32_t k = hash32(seed, i);
    // Takes x from the last three decimal digits of the hash and y from the three before them, so
    // the two vary separately. For k = 123456, x is 0.456 * 720 = 328.32, and with y0 = 300 and y1
    // = 900, y is 300 + 0.123 * 600 = 373.8.
    const double x = (k % 1000) / 1000.0 * W, y = y0 + ((k / 1000) % 1000) / 1000.0 * (y1 - y0);
    starPath(cr, x, y, size * (0.6 + (k % 5) * 0.12), size * 0.25, 4, 0);
    setColor(cr, c, 0.85);
    cairo_fill(cr);
  }
}

void building(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  roundedRect(cr, x, y - h, w, h, 10);
  fillVertical(cr, y - h, y, lighter(c, 0.25), c);
  // The loop limits keep each window inside the wall. For x = 20, y = 1000, w = 180 and h = 560
  // the columns start at 36, 80, 124 and 168, the last ending at 194 where the wall ends at 200,
  // and nine rows start from 464 to 912.
  for (double wy = y - h + 24; wy < y - 40; wy += 56)
    for (double wx = x + 16; wx < x + w - 30; wx += 44) {
      roundedRect(cr, wx, wy, 26, 32, 6);
      setColor(cr, hex(0xfff3b8), 0.9);
      cairo_fill(cr);
    }
}

// A name that matches no branch gets the night scene. Each branch first covers the whole design
// area, so nothing of the bare canvas shows through.
void scene(cairo_t* cr, const std::string& name) {
  const std::uint32_t seed = hashText(name);
  if (name == "bedroom.png") {
    cairo_rectangle(cr, 0, 0, W, H);
    fillVertical(cr, 0, H, hex(0xffe0ef), hex(0xf8c6de));
    for (int x = 0; x < W; x += 60) {
      cairo_rectangle(cr, x, 0, 26, H * 0.7);
      setColor(cr, {1, 1, 1}, 0.25);
      cairo_fill(cr);
    }
    roundedRect(cr, 200, 180, 320, 360, 30);
    fillVertical(cr, 180, 540, hex(0xa9dcff), hex(0xdff3ff));
    cloud(cr, 320, 320, 60);
    cairo_set_line_width(cr, 16);
    setColor(cr, {1, 1, 1});
    // The cloud has used up the earlier path, so the outline is laid again. Stroked after the pane
    // and cloud, the 16 wide frame covers 8 units on each side of the pane's edge.
    roundedRect(cr, 200, 180, 320, 360, 30);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, H * 0.7, W, H * 0.3);
    fillVertical(cr, H * 0.7, H, hex(0xe9c49a), hex(0xd6a577));
    roundedRect(cr, 40, 760, 300, 160, 30);
    fillVertical(cr, 760, 920, hex(0xc8a2ff), hex(0x9e78e6));
    roundedRect(cr, 60, 730, 110, 60, 24);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    shinyHeart(cr, 560, 700, 90, pal::rose);
  } else if (name == "park.png" || name == "meadow.png" || name == "garden.png" || name == "spring.png") {
    sky(cr, hex(0x8fd3ff), hex(0xe5f6ff));
    sun(cr, 580, 180, 70);
    cloud(cr, 180, 220, 70);
    cloud(cr, 470, 360, 50);
    hills(cr, 760, hex(0xa6e88a), hex(0x6cc76b), 40, 0.5);
    hills(cr, 880, hex(0x8ee07a), hex(0x52b25a), 30, 2.0);
    if (name == "park.png") {
      tree(cr, 120, 900, 260, hex(0x55c46a));
      tree(cr, 600, 880, 220, hex(0x4fb863));
      roundedRect(cr, 250, 930, 220, 26, 10);
      setColor(cr, hex(0xc98b55));
      cairo_fill(cr);
    } else if (name == "spring.png") {
      tree(cr, 160, 900, 300, hex(0xffb7d5));
      tree(cr, 580, 880, 240, hex(0xff9fc8));
      sparkles(cr, seed, 30, 300, 900, hex(0xffd1e6), 12);
    } else if (name == "garden.png") {
      for (int i = 0; i < 12; ++i) {
        roundedRect(cr, i * 64.0 + 6, 820, 40, 150, 16);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
      }
      cairo_rectangle(cr, 0, 860, W, 18);
      cairo_rectangle(cr, 0, 930, W, 18);
      setColor(cr, {1, 1, 1});
      cairo_fill(cr);
    }
    const Rgb petals[] = {pal::pink, pal::lemon, pal::violet, pal::coral, pal::sky};
    // The remainder picks x from 10 to 709 and the quotient picks y from 950 to 1269. For k = 1234
    // that is x = 544, y = 951, size 14 + 2 * 3 = 20 and petals[4].
    for (int i = 0; i < (name == "meadow.png" ? 40 : 16); ++i) {
      const std::uint32_t k = hash32(seed, i, 3);
      flower(cr, (k % 700) + 10, 950 + (k / 700) % 320, 14 + (k % 4) * 3, petals[k % 5]);
    }
  } else if (name == "beach.png" || name == "pool.png") {
    sky(cr, hex(0x7fd0ff), hex(0xd8f4ff));
    sun(cr, 560, 200, 80);
    cloud(cr, 200, 260, 60);
    if (name == "beach.png") {
      cairo_rectangle(cr, 0, 640, W, 260);
      fillVertical(cr, 640, 900, hex(0x4fc3f0), hex(0x2c9fd8));
      for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 12; ++i) {
          cairo_new_path(cr);
          // With y downwards, pi to 2 pi is the upper half of the circle, so the waves are humps.
          // Odd rows move by 32, half the spacing. cairo_arc would draw a line from a current
          // point, hence the new path.
          cairo_arc(cr, i * 64.0 + (r % 2) * 32, 680 + r * 55, 18, M_PI, 2 * M_PI);
          cairo_set_line_width(cr, 5);
          setColor(cr, {1, 1, 1}, 0.7);
          cairo_stroke(cr);
        }
      hills(cr, 900, hex(0xfbe3a8), hex(0xf0c878), 16, 1.0);
      cairo_new_path(cr);
      cairo_move_to(cr, 500, 1000);
      cairo_line_to(cr, 520, 760);
      cairo_set_line_width(cr, 10);
      setColor(cr, {1, 1, 1});
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_arc(cr, 520, 790, 140, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      fillVertical(cr, 650, 790, pal::coral, pal::pink);
    } else {
      cairo_rectangle(cr, 0, 560, W, H - 560);
      fillVertical(cr, 560, H, hex(0xf2f7ff), hex(0xdde9f7));
      roundedRect(cr, 60, 700, 600, 420, 60);
      fillVertical(cr, 700, 1120, hex(0x7fe3ff), hex(0x2fb3e6));
      for (int i = 0; i < 3; ++i) {
        const double x = 180 + i * 180.0, y = 820 + (i % 2) * 120.0;
        circlePath(cr, x, y, 50);
        circlePath(cr, x, y, 24);
        // Even-odd filling leaves the inner circle of each ring empty. The rule stays set in the
        // context, so it goes back to winding before later shapes, whose overlaps could otherwise
        // become holes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColor(cr, i == 1 ? pal::lemon : pal::pink);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      }
    }
  } else if (name == "city.png") {
    sky(cr, hex(0xffd1e8), hex(0xfff1dc));
    cloud(cr, 200, 200, 60);
    building(cr, 20, 1000, 180, 560, hex(0xb49cf0));
    building(cr, 210, 1000, 150, 420, hex(0x8fc4f2));
    building(cr, 370, 1000, 160, 620, hex(0xf3a0c6));
    building(cr, 540, 1000, 170, 480, hex(0x9fdcc0));
    cairo_rectangle(cr, 0, 1000, W, 280);
    fillVertical(cr, 1000, H, hex(0xd9d4e6), hex(0xbdb5d0));
  } else if (name == "snow.png") {
    sky(cr, hex(0xbfe1ff), hex(0xf1f8ff));
    hills(cr, 760, hex(0xffffff), hex(0xe2eefb), 40, 1.3);
    pine(cr, 110, 860, 320, hex(0x3fa66b));
    pine(cr, 620, 840, 260, hex(0x3a9a62));
    circlePath(cr, 420, 960, 80);
    circlePath(cr, 420, 860, 56);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 420, 860);
    cairo_line_to(cr, 470, 870);
    cairo_line_to(cr, 420, 876);
    setColor(cr, hex(0xff8a3d));
    cairo_fill(cr);
    sparkles(cr, seed, 60, 0, 1200, {1, 1, 1}, 10);
  } else if (name == "forest.png" || name == "autumn.png") {
    const bool autumn = name == "autumn.png";
    sky(cr, autumn ? hex(0xffd9a8) : hex(0xa6e3ff), autumn ? hex(0xfff0d8) : hex(0xe9f8ff));
    hills(cr, 820, autumn ? hex(0xf2c26b) : hex(0x8edc7c), autumn ? hex(0xd99a48) : hex(0x4fae5c), 30, 0.3);
    const Rgb c1 = autumn ? hex(0xff9a3c) : hex(0x4fbf6a), c2 = autumn ? hex(0xf56a3a) : hex(0x3aa65a);
    tree(cr, 90, 900, 300, c1);
    tree(cr, 300, 860, 220, c2);
    tree(cr, 620, 900, 320, c1);
    if (autumn) sparkles(cr, seed, 30, 300, 1200, hex(0xf58a3a), 14);
  } else if (name == "cafe.png") {
    cairo_rectangle(cr, 0, 0, W, H);
    fillVertical(cr, 0, H, hex(0xfff0e0), hex(0xffe0c8));
    for (int i = 0; i < 9; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, i * 80.0, 120);
      cairo_line_to(cr, i * 80.0 + 80, 120);
      cairo_line_to(cr, i * 80.0 + 80, 200);
      // Runs from the right corner through the bottom to the left one, giving each strip a round
      // end down to y = 240; nine strips of 80 fill the 720 units.
      cairo_arc(cr, i * 80.0 + 40, 200, 40, 0, M_PI);
      cairo_close_path(cr);
      setColor(cr, i % 2 ? pal::pink : Rgb{1, 1, 1});
      cairo_fill(cr);
    }
    roundedRect(cr, 120, 360, 480, 300, 30);
    fillVertical(cr, 360, 660, hex(0xa9dcff), hex(0xe0f4ff));
    cairo_rectangle(cr, 0, 880, W, 400);
    fillVertical(cr, 880, H, hex(0xe0b08a), hex(0xc98e66));
    circlePath(cr, 360, 860, 150);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    roundedRect(cr, 300, 780, 70, 60, 14);
    setColor(cr, pal::rose);
    cairo_fill(cr);
  } else if (name == "stage.png") {
    cairo_rectangle(cr, 0, 0, W, H);
    fillVertical(cr, 0, H, hex(0x6a3b9e), hex(0x2e1a52));
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, 150 + i * 210.0, 0);
      cairo_line_to(cr, 60 + i * 240.0, 1000);
      cairo_line_to(cr, 240 + i * 240.0, 1000);
      cairo_close_path(cr);
      setColor(cr, hex(0xfff1b0), 0.18);
      cairo_fill(cr);
    }
    for (int side = 0; side < 2; ++side) {
      cairo_new_path(cr);
      // d mirrors the curtain: on the right x0 = 720 and d = -1, so its top inner corner is at 540
      // and its bottom one at 630.
      const double x0 = side ? W : 0, d = side ? -1 : 1;
      cairo_move_to(cr, x0, 0);
      cairo_line_to(cr, x0 + d * 180, 0);
      cairo_curve_to(cr, x0 + d * 120, 400, x0 + d * 200, 700, x0 + d * 90, 1000);
      cairo_line_to(cr, x0, 1000);
      cairo_close_path(cr);
      fillVertical(cr, 0, 1000, hex(0xff5f8f), hex(0xc22a5a));
    }
    cairo_rectangle(cr, 0, 980, W, 300);
    fillVertical(cr, 980, H, hex(0xd99a5a), hex(0xa86a35));
    sparkles(cr, seed, 30, 0, 900, pal::lemon, 12);
  } else if (name == "zoo.png") {
    sky(cr, hex(0x9ad9ff), hex(0xe9f8ff));
    sun(cr, 140, 180, 60);
    hills(cr, 820, hex(0xc7ea8a), hex(0x8fcf5a), 26, 1.7);
    for (int i = 0; i < 12; ++i) {
      roundedRect(cr, i * 62.0 + 8, 860, 24, 200, 10);
      setColor(cr, hex(0xc98b55));
      cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 900, W, 16);
    cairo_rectangle(cr, 0, 980, W, 16);
    setColor(cr, hex(0xb07a48));
    cairo_fill(cr);
    const Rgb balloons[] = {pal::pink, pal::sky, pal::lemon, pal::mint};
    for (int i = 0; i < 4; ++i) {
      const double x = 420 + i * 70.0, y = 420 + (i % 2) * 60.0;
      cairo_new_path(cr);
      cairo_move_to(cr, x, y + 60);
      cairo_line_to(cr, 520, 760);
      cairo_set_line_width(cr, 2);
      setColor(cr, pal::ink, 0.5);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 0.85, 1);
      circlePath(cr, 0, 0, 60);
      // cairo_restore undoes the scaling but not the path, so the ellipse, 102 wide and 120 high,
      // stays while the gradient runs in plain scene units.
      cairo_restore(cr);
      fillVertical(cr, y - 60, y + 60, lighter(balloons[i], 0.3), balloons[i]);
    }
  } else if (name == "castle.png") {
    sky(cr, hex(0xd9c6ff), hex(0xfff0fa));
    cloud(cr, 160, 260, 60);
    hills(cr, 900, hex(0xa6e88a), hex(0x6cc76b), 30, 0.8);
    const Rgb stone = hex(0xffc3e0);
    roundedRect(cr, 190, 520, 340, 420, 12);
    fillVertical(cr, 520, 940, lighter(stone, 0.3), stone);
    for (int i = 0; i < 3; ++i) {
      const double x = 160 + i * 170.0;
      roundedRect(cr, x, 400, 100, 540, 10);
      fillVertical(cr, 400, 940, lighter(stone, 0.2), stone);
      cairo_new_path(cr);
      cairo_move_to(cr, x - 10, 400);
      cairo_line_to(cr, x + 50, 280);
      cairo_line_to(cr, x + 110, 400);
      cairo_close_path(cr);
      fillVertical(cr, 280, 400, pal::violet, hex(0x8a5ad6));
    }
    cairo_new_path(cr);
    cairo_arc(cr, 360, 860, 60, M_PI, 2 * M_PI);
    cairo_line_to(cr, 420, 940);
    cairo_line_to(cr, 300, 940);
    cairo_close_path(cr);
    setColor(cr, hex(0xb07ad6));
    cairo_fill(cr);
  } else {  // night
    sky(cr, hex(0x2b2160), hex(0x7a5cc8));
    sparkles(cr, seed, 70, 0, 800, hex(0xfff6b8), 9);
    circlePath(cr, 540, 220, 80);
    setColor(cr, hex(0xfff3b0));
    cairo_fill(cr);
    // A second, offset disc in dark night colours covers the moon's upper right and leaves a
    // crescent. It is painted over, not cut out.
    circlePath(cr, 575, 195, 72);
    fillVertical(cr, 100, 300, hex(0x2e2366), hex(0x3b2c7a));
    hills(cr, 880, hex(0x5a4aa6), hex(0x3a2e7a), 36, 0.4);
    building(cr, 60, 1000, 160, 300, hex(0x4a3d8f));
    building(cr, 480, 1000, 180, 380, hex(0x54469c));
  }
}

}  // namespace

void addBackgrounds(Pack& pack) {
  for (const auto& name : assets::backgroundNames()) {
    // The job keeps its own copy of name, since the loop variable ends with its turn, while pack
    // is held by reference and must still exist when the job runs.
    pack.add("background " + name, [&pack, name] {
      {
        // wide enough for tablets and tall enough for long phones at natural size
        Canvas c(800, 1400);
        // k is 800 / 720, about 1.111, so the width fits exactly and the height becomes 1422.2
        // pixels. The shift of -11.1 is set before the scaling and so counts in pixels; it trims
        // 10 design units at top and bottom.
        const double k = 800 / W;
        cairo_translate(c.cr(), 0, (1400 - H * k) / 2);
        cairo_scale(c.cr(), k, k);
        scene(c.cr(), name);
        pack.png("sprites/miniGames/dressup/backgrounds/" + name, c);
      }
      // the menu tile's copy: the middle of the scene, small
      Canvas s(180, 300);
      cairo_scale(s.cr(), 0.3125, 0.3125);
      // Set after the scaling, this shift counts in design units. 180 / 0.3125 = 576 and 300 /
      // 0.3125 = 960, so the tile shows x from 72 to 648 and y from 220 to 1180, which is 60 below
      // the exact middle.
      cairo_translate(s.cr(), -(W - 576) / 2, -(H - 960) / 2 - 60);
      scene(s.cr(), name);
      pack.png("sprites/menu/backgrounds/" + name, s);
    });
  }
}

}  // namespace gen
