// The game's own named sprites: placeholders, masks, the girl's shadow, the age gate's pictures,
// the hint hand, the logo and a few object sprites. Multi-frame sprites are horizontal strips.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "frame/assets/asset_manifest.hpp"
#include "tools/assetgen/pack.hpp"

namespace gen {

namespace {

using FrameDraw = std::function<void(cairo_t*, int frame, double w, double h)>;

// Size of a single frame, not of the strip, and the drawing for it. draw works from the frame's
// own top left corner and is called once per frame.
struct Look {
  int w, h;
  FrameDraw draw;
};

// Draws at a fixed size around the centre; w and h only place it. The shapes span x -50 to 36 and
// y -60 to 54, so on the 130 x 150 sprite they stay inside, outline included. A smaller frame
// would cut them off rather than shrink them.
void handIcon(cairo_t* cr, double w, double h) {
  // a friendly pointing hand, finger up
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  const Rgb skin = hex(0xffe0c8), line = hex(0xc98e6f);
  cairo_new_path(cr);
  roundedRect(cr, -12, -60, 24, 70, 12);             // index finger
  roundedRect(cr, -36, -8, 72, 62, 24);              // palm
  roundedRect(cr, -50, -2, 26, 40, 12);              // thumb
  setColor(cr, skin);
  // Keeps the path, so that the outline below follows the same shapes.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  setColor(cr, line);
  cairo_stroke(cr);
  // Three creases between the folded fingers, at y 4, 18 and 32, all from x 12 to 30. They take
  // the line colour still set from the outline.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12 + i * 0.0, 4 + i * 14.0);
    cairo_line_to(cr, 30, 4 + i * 14.0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Finds a sprite's frame size and drawing by exact name; nothing is painted until the caller
// invokes draw. Only the shadow, the logo, the editor field and the editor level use the frame
// number, so a strip of any other look repeats one picture.
Look lookOf(const std::string& name) {
  if (name == "spr_gear")
    return {64, 64, [](cairo_t* cr, int, double w, double h) {
              glossyCircle(cr, w / 2, h / 2, w / 2 - 2, pal::grey);
              starPath(cr, w / 2, h / 2, w * 0.32, w * 0.22, 8, 0);
              setColor(cr, {1, 1, 1});
              cairo_fill(cr);
            }};
  // The empty drawing is deliberate: the name still gets its file, with nothing painted on it.
  if (name == "spr_empty_1px" || name == "spEmty1") return {1, 1, [](cairo_t*, int, double, double) {}};
  // The age gate's layers are drawn 900 times their size around the middle of the reference
  // area: 2 x 2 pixels (origin at the centre) cover any camera up to 1440 units high.
  if (name == "spr_age_white_mask")
    return {2, 2, [](cairo_t* cr, int, double w, double h) {
              cairo_rectangle(cr, 0, 0, w, h);
              setColor(cr, {1, 1, 1});
              cairo_fill(cr);
            }};
  if (name == "spr_daily_bg")
    // The daily bonus's veil is drawn at ten times its size around the room centre: 256 px cover
    // any view up to 2.5 : 1 either way.
    return {256, 256, [](cairo_t* cr, int, double w, double h) {
              cairo_rectangle(cr, 0, 0, w, h);
              setColor(cr, hex(0x4a2a5a), 0.55);
              cairo_fill(cr);
            }};
  if (name == "spr_age_grey_mask")
    return {2, 2, [](cairo_t* cr, int, double w, double h) {
              cairo_rectangle(cr, 0, 0, w, h);
              setColor(cr, {0.5, 0.5, 0.5}, 0.6);
              cairo_fill(cr);
            }};
  // Same tint and opacity as spr_daily_bg, but a flat colour needs no more than one pixel.
  if (name == "spr_shop_prize_bg")
    return {1, 1, [](cairo_t* cr, int, double, double) {
              cairo_rectangle(cr, 0, 0, 1, 1);
              setColor(cr, hex(0x4a2a5a), 0.55);
              cairo_fill(cr);
            }};
  // The growth factor is 0.5 + f * 0.1. Frame 0 has radii 52 x 12; frame 5 reaches factor 1 with
  // 104 x 24, leaving 6 px free at the sides and 4 px above and below. From frame 6 on the ellipse
  // would be wider than the frame and be clipped.
  if (name == "spMainGirlShadow")
    return {220, 56, [](cairo_t* cr, int f, double w, double h) {
              // frames grow a little; frame 5 is the one the girl stands on
              const double sx = (w / 2 - 6) * (0.5 + f * 0.1), sy = (h / 2 - 4) * (0.5 + f * 0.1);
              // The unit circle is added under a stretched matrix and so becomes an ellipse. Cairo
              // does not save the path with the state, so it survives the restore, while later
              // steps work in plain pixels again.
              cairo_save(cr);
              cairo_translate(cr, w / 2, h / 2);
              cairo_scale(cr, sx, sy);
              circlePath(cr, 0, 0, 1);
              cairo_restore(cr);
              fillRadial(cr, w / 2, h / 2, sx, hex(0x6a4a78), hex(0x6a4a78), 0.0, true);
              // A gradient in unit space: 0.45 opaque in the middle, clear at radius 1. The
              // pattern matrix below stretches it to the ellipse, so the fade ends exactly at the
              // edge.
              cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
              cairo_pattern_add_color_stop_rgba(p, 0, 0.42, 0.29, 0.47, 0.45);
              cairo_pattern_add_color_stop_rgba(p, 1, 0.42, 0.29, 0.47, 0.0);
              cairo_matrix_t m;
              // A pattern matrix maps drawing coordinates to pattern coordinates, hence the
              // inverse scale. The translation, though added second, is applied first: in frame 5
              // the centre (110, 28) goes to (0, 0), and (214, 28) goes to (104, 0) and then to
              // (1, 0).
              cairo_matrix_init_scale(&m, 1 / sx, 1 / sy);
              cairo_matrix_translate(&m, -w / 2, -h / 2);
              cairo_pattern_set_matrix(p, &m);
              cairo_set_source(cr, p);
              cairo_fill(cr);
              // Gives up only this function's reference; the context keeps its own for as long as
              // the pattern is its source.
              cairo_pattern_destroy(p);
            }};
  if (name == "spr_age_select")
    return {200, 90, [](cairo_t* cr, int, double w, double h) {
              roundedRect(cr, 4, 4, w - 8, h - 8, 24);
              setColor(cr, hex(0xffe98a), 0.8);
              cairo_fill(cr);
            }};
  if (name == "spr_age_button")
    return {240, 92, [](cairo_t* cr, int, double w, double h) {
              // The corner radius is half the panel's height, (92 - 6) / 2 = 43, which makes the
              // ends fully round.
              glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2, hex(0x5fd38a), 5);
            }};
  if (name == "spr_age_ok_mask")
    return {200, 80, [](cairo_t* cr, int, double w, double h) {
              cairo_rectangle(cr, 0, 0, w, h);
              setColor(cr, {1, 1, 1});
              cairo_fill(cr);
            }};
  if (name == "spr_age_window")
    // The wheel's white title is drawn 180 above the centre, on the blue head of the frame; the
    // white field below holds the rows and the OK and Cancel labels.
    return {420, 480, [](cairo_t* cr, int, double w, double h) {
              glossyPanel(cr, 4, 4, w - 8, h - 8, 40, pal::sky, 8);
              // The head covers y 22 to 102, so its middle, 62, lies close to the title at 240 -
              // 180 = 60. The white field starts at 112 and ends at 448. Moving either one means
              // checking the title and the labels drawn over them.
              roundedRect(cr, 24, 22, w - 48, 80, 26);
              setColor(cr, hex(0x3d8fd6));
              cairo_fill(cr);
              roundedRect(cr, 24, 112, w - 48, h - 144, 28);
              setColor(cr, {1, 1, 1});
              cairo_fill(cr);
            }};
  if (name == "Sprite25" || name == "Sprite35")
    return {90, 226, [](cairo_t* cr, int, double w, double h) {
              roundedRect(cr, 1, 1, w - 2, h - 2, 16);
              setColor(cr, {1, 1, 1});
              cairo_fill(cr);
            }};
  if (name == "Sprite34")
    return {156, 226, [](cairo_t* cr, int, double w, double h) {
              roundedRect(cr, 1, 1, w - 2, h - 2, 18);
              setColor(cr, {1, 1, 1});
              cairo_fill(cr);
            }};
  if (name == "spr_help_hand")
    return {130, 150, [](cairo_t* cr, int, double w, double h) { handIcon(cr, w, h); }};
  if (name == "spBgPurpleHearts" || name == "spBgPurpleWithoutHearts") {
    const bool hearts = name == "spBgPurpleHearts";
    // The flag is captured by value because the drawing is called after lookOf has returned; a
    // reference would dangle.
    return {600, 1100, [hearts](cairo_t* cr, int, double w, double h) {
              cairo_rectangle(cr, 0, 0, w, h);
              fillVertical(cr, 0, h, {0.80, 0.66, 0.98}, {0.98, 0.74, 0.90});
              fillRadial(cr, w / 2, h * 0.4, w * 0.8, {1, 1, 1}, {0.9, 0.8, 1.0}, 0.35);
              if (!hearts) return;
              // A quiet scatter of hearts on a fixed grid, nudged row by row.
              for (int row = 0; row < 11; ++row)
                for (int col = 0; col < 6; ++col) {
                  // Columns are 100 px apart and odd rows shift by half a column. Even rows run
                  // from x 50 to 550, odd rows from 100 to 600, so the last heart of an odd row is
                  // centred on the right edge and the clip halves it.
                  const double cx = (col + 0.5 + (row % 2) * 0.5) * w / 6;
                  const double cy = (row + 0.5) * h / 11;
                  // Sizes come from the grid position, not from a random source, so the picture is
                  // the same on each run. Row 0 gives 22, 40, 34, 28 and then repeats.
                  heartPath(cr, cx, cy, 22 + ((row * 7 + col * 3) % 4) * 6);
                  setColor(cr, pal::white, 0.22);
                  cairo_fill(cr);
                }
            }};
  }
  if (name == "spBgDrpMain")
    return {600, 1100, [](cairo_t* cr, int, double w, double h) {
              // A soft studio: a pink wall, a light floor and a round rug.
              cairo_rectangle(cr, 0, 0, w, h * 0.72);
              fillVertical(cr, 0, h * 0.72, {0.99, 0.86, 0.93}, {0.97, 0.76, 0.88});
              cairo_rectangle(cr, 0, h * 0.72, w, h * 0.28);
              fillVertical(cr, h * 0.72, h, {0.96, 0.88, 0.80}, {0.90, 0.78, 0.70});
              // The rug is a circle of radius 252 flattened to about 71 px in height, around y 924
              // on a floor that begins at 792. The matrix is restored before the fill; the path
              // keeps its flattened shape.
              cairo_save(cr);
              cairo_translate(cr, w / 2, h * 0.84);
              cairo_scale(cr, 1, 0.28);
              circlePath(cr, 0, 0, w * 0.42);
              cairo_restore(cr);
              setColor(cr, pal::violet, 0.35);
              cairo_fill(cr);
              for (int i = 0; i < 7; ++i) {
                // The stars step 78 px to the right, from x 60 to 528, while their height cycles
                // through 132, 187 and 242.
                starPath(cr, w * (0.1 + 0.13 * i), h * (0.12 + 0.05 * (i % 3)), 10, 4);
                setColor(cr, pal::white, 0.6);
                cairo_fill(cr);
              }
            }};
  if (name == "spr_logo")
    return {400, 300, [](cairo_t* cr, int f, double w, double h) {
              // Progress of the animation: 1/30 in frame 0, so that something already shows, and 1
              // in frame 29. A different strip length needs a different divisor to end at full
              // size.
              const double t = (f + 1) / 30.0;
              // The sine makes the growth fast at first and slow at the end: s is about 66 in
              // frame 0, 145 halfway at t = 0.5, and 180 at t = 1.
              const double s = 60 + 120 * std::sin(t * M_PI / 2);
              shinyHeart(cr, w / 2, h / 2 - 10, s * 1.2, pal::rose);
              for (int i = 0; i < 5; ++i) {
                // Five stars 72 degrees apart on an ellipse 0.7 as high as it is wide. They turn
                // by up to 2 radians while they grow and fade in with t.
                const double a = i * 2 * M_PI / 5 + t * 2;
                starPath(cr, w / 2 + std::cos(a) * s, h / 2 - 10 + std::sin(a) * s * 0.7, 14 * t + 4, 6 * t + 2);
                setColor(cr, pal::gold, t);
                cairo_fill(cr);
              }
            }};
  if (name == "spr_back_btn")
    return {112, 112, [](cairo_t* cr, int, double w, double h) {
              glossyCircle(cr, w / 2, h / 2, w / 2 - 3, hex(0x5aaef5));
              cairo_save(cr);
              // Mirrors x to w - x, so the right-pointing arrow points left and stays centred,
              // since w / 2 maps to itself. The disc is drawn before this and is not flipped.
              cairo_translate(cr, w, 0);
              cairo_scale(cr, -1, 1);
              arrowRight(cr, w / 2, h / 2, w * 0.42, {1, 1, 1});
              cairo_restore(cr);
            }};
  if (name == "spr_editor_arrow")
    return {100, 100, [](cairo_t* cr, int, double w, double h) {
              glossyCircle(cr, w / 2, h / 2, w / 2 - 3, pal::violet);
              cairo_save(cr);
              cairo_translate(cr, w, 0);
              // The same mirroring as in spr_back_btn, for an arrow pointing left.
              cairo_scale(cr, -1, 1);
              arrowRight(cr, w / 2, h / 2, w * 0.42, {1, 1, 1});
              cairo_restore(cr);
            }};
  if (name == "spr_editor_tab")
    return {214, 64, [](cairo_t* cr, int, double w, double h) {
              glossyPanel(cr, 3, 3, w - 6, h - 6, 18, hex(0xf4f4f8), 4);
            }};
  if (name == "spr_editor_field")
    return {300, 50, [](cairo_t* cr, int f, double w, double h) {
              // The 2 px inset leaves room for the outer half of the 3 px outline, which would
              // otherwise be cut off at the frame's edge.
              roundedRect(cr, 2, 2, w - 4, h - 4, 10);
              setColor(cr, {1, 1, 1});
              cairo_fill_preserve(cr);
              cairo_set_line_width(cr, 3);
              // Frame 0 has a grey outline, any later frame a rose one.
              setColor(cr, f ? pal::rose : pal::grey);
              cairo_stroke(cr);
            }};
  if (name == "spr_editor_entry")
    return {100, 100, [](cairo_t* cr, int, double w, double h) {
              // the level grid: a round button with three rows of small cells
              glossyCircle(cr, w / 2, h / 2, w / 2 - 3, pal::violet);
              for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) {
                  // Cells of 13 px at a pitch of 17 leave gaps of 4 and cover 26 to 73, which
                  // keeps the grid centred on the 100 px button. The middle cell gets its own
                  // colour.
                  roundedRect(cr, 26 + col * 17, 26 + row * 17, 13, 13, 3);
                  setColor(cr, row == 1 && col == 1 ? pal::lemon : pal::white);
                  cairo_fill(cr);
                }
            }};
  if (name == "spr_editor_cell")
    return {50, 50, [](cairo_t* cr, int, double w, double h) {
              // a frame with a clear middle: the level button lying on the cell shows through
              roundedRect(cr, 3, 3, w - 6, h - 6, 6);
              // Half of the line lies on each side of the path, so with the inset of 3 the frame
              // covers pixels 1 to 5 and nothing is cut off.
              cairo_set_line_width(cr, 4);
              setColor(cr, pal::ink, 0.8);
              cairo_stroke(cr);
            }};
  if (name == "spr_editor_level")
    return {40, 40, [](cairo_t* cr, int f, double w, double h) {
              // image 0 the level, image 1 the level last pressed
              roundedRect(cr, 0, 0, w, h, 5);
              setColor(cr, f ? pal::gold : pal::pink);
              cairo_fill(cr);
              heartPath(cr, w / 2, h / 2 + 1, 18);
              setColor(cr, f ? pal::coral : pal::white, 0.9);
              cairo_fill(cr);
            }};
  if (name == "spr_editor_save")
    return {100, 56, [](cairo_t* cr, int, double w, double h) {
              glossyPanel(cr, 3, 3, w - 6, h - 6, 16, hex(0x3fb87f), 4);
            }};
  if (name == "spr_editor_button")
    return {60, 40, [](cairo_t* cr, int, double w, double h) {
              // a small press button with a chevron
              roundedRect(cr, 2, 2, w - 4, h - 4, 10);
              setColor(cr, {1, 1, 1});
              cairo_fill_preserve(cr);
              cairo_set_line_width(cr, 3);
              setColor(cr, pal::violet);
              cairo_stroke(cr);
              // The stroke above has consumed the outline's path, so this begins a new one. It
              // runs (21, 16), (30, 25), (39, 16); y grows downwards, so the chevron points down.
              // The violet is still set.
              cairo_move_to(cr, w / 2 - 9, h / 2 - 4);
              cairo_line_to(cr, w / 2, h / 2 + 5);
              cairo_line_to(cr, w / 2 + 9, h / 2 - 4);
              cairo_set_line_width(cr, 4);
              cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
              cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
              cairo_stroke(cr);
            }};
  if (name == "spr_editor_toggle")
    return {240, 100, [](cairo_t* cr, int, double w, double h) {
              // light, so that a tint shows in its own colour
              glossyPanel(cr, 4, 4, w - 8, h - 8, 28, hex(0xf6f6f8), 6);
            }};
  if (name == "spr_editor_slot")
    return {240, 90, [](cairo_t* cr, int, double w, double h) {
              // the attachment checker's slot button: light, so that its tint shows
              glossyPanel(cr, 4, 4, w - 8, h - 8, 24, hex(0xf7f7fa), 5);
            }};
  if (name == "spr_editor_value")
    return {170, 70, [](cairo_t* cr, int, double w, double h) {
              // the number to try: a white field in a violet frame
              roundedRect(cr, 3, 3, w - 6, h - 6, 14);
              setColor(cr, {1, 1, 1});
              cairo_fill_preserve(cr);
              cairo_set_line_width(cr, 4);
              setColor(cr, pal::violet);
              cairo_stroke(cr);
            }};
  if (name == "spr_editor_minus" || name == "spr_editor_plus") {
    const bool plus = name == "spr_editor_plus";
    return {80, 80, [plus](cairo_t* cr, int, double w, double h) {
              glossyCircle(cr, w / 2, h / 2, w / 2 - 3, plus ? hex(0x3fb87f) : pal::coral);
              cairo_set_line_width(cr, 9);
              cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
              setColor(cr, {1, 1, 1});
              // Both bars go into one path and are stroked once. Each runs from 24 to 56, and the
              // round caps add 4.5 px at either end.
              cairo_move_to(cr, w * 0.3, h / 2);
              cairo_line_to(cr, w * 0.7, h / 2);
              if (plus) {
                cairo_move_to(cr, w / 2, h * 0.3);
                cairo_line_to(cr, w / 2, h * 0.7);
              }
              cairo_stroke(cr);
            }};
  }
  // A name listed in the manifest without a look here ends up in the pack's error list, because
  // this is thrown inside a job. The other sprites are still written, but the tool then exits with
  // an error.
  throw std::runtime_error("no look for resource sprite " + name);
}

}  // namespace

// Queues one job per manifest entry; looking up, drawing and writing happen later on a worker
// thread.
void addResourceSprites(Pack& pack) {
  for (const auto& r : assets::resourceSprites()) {
    // The entry is copied into the job, which runs after this loop has ended. The pack is held by
    // reference and must outlive its jobs.
    pack.add(r.name, [&pack, r] {
      const Look look = lookOf(r.name);
      // Frames lie side by side: six frames of 220 x 56 would give a canvas of 1320 x 56.
      Canvas c(look.w * r.frames, look.h);
      for (int f = 0; f < r.frames; ++f) {
        // Cairo can only shrink a clip, so without the save and restore the second frame would
        // have nowhere to draw. The restore also undoes the translation and any line width or cap
        // the look has set.
        cairo_save(c.cr());
        // The clip is set in strip coordinates, before the origin moves to the frame, and stops a
        // drawing from spilling into its neighbour.
        cairo_rectangle(c.cr(), f * look.w, 0, look.w, look.h);
        cairo_clip(c.cr());
        cairo_translate(c.cr(), f * look.w, 0);
        look.draw(c.cr(), f, look.w, look.h);
        cairo_restore(c.cr());
      }
      pack.png(assets::resourceSpritePath(r), c);
    });
  }
}

}  // namespace gen
