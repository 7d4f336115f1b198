// Buttons, frames, bars, badges and other fixed interface pictures.
#include <cmath>
#include <functional>
#include <string>

#include "tools/assetgen/pack.hpp"

namespace gen {

namespace {

using Draw = std::function<void(cairo_t*, int, int)>;

// Wraps a drawing function as a job and hands it to the pack. The job captures pack by reference,
// so the Pack must outlive it. The path, size and drawing function are copied, because the
// caller's temporaries are gone once this returns.
void picture(Pack& pack, const std::string& rel, int w, int h, Draw draw) {
  pack.add(rel, [&pack, rel, w, h, draw] {
    Canvas c(w, h);
    // The drawing gets the very width and height the canvas was made with, so most coordinates
    // below are fractions of them or insets from them, and a new size in the picture call carries
    // through to the drawing.
    draw(c.cr(), w, h);
    pack.png(rel, c);
  });
}

// Icons drawn in a unit box centred at (cx, cy) of size s.
void houseIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.02);
  cairo_line_to(cr, cx, cy - s * 0.42);
  cairo_line_to(cr, cx + s * 0.42, cy - s * 0.02);
  cairo_close_path(cr);
  // roundedRect adds to the current path, so roof and walls become one outline. The walls start at
  // cy - 0.08s, a little above the roof's base at cy - 0.02s, and the overlap leaves no seam.
  roundedRect(cr, cx - s * 0.3, cy - s * 0.08, s * 0.6, s * 0.46, s * 0.06);
  setColor(cr, c);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.08);
  // Stroking before filling rounds the corners and grows the silhouette by half the line width,
  // 0.04s on each side. The path has to be preserved, or the fill would have nothing left to
  // paint.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // The door ends at cy + 0.38s, the same level as the bottom of the walls (-0.08 + 0.46), so it
  // stands on the ground line.
  roundedRect(cr, cx - s * 0.08, cy + s * 0.1, s * 0.16, s * 0.28, s * 0.04);
  setColor(cr, darker(c, 0.45), 0.6);
  cairo_fill(cr);
}

// Draws an open ring with an arrowhead at one end. Cairo's angles grow clockwise on screen, so the
// arc runs from -63 to 261 degrees, a sweep of 324 that leaves a 36 degree gap near the top.
void replayIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, s * 0.3, -M_PI * 0.35, M_PI * 1.45);
  cairo_set_line_width(cr, s * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, c);
  cairo_stroke(cr);
  // Must equal the arc's start angle above: the arrowhead is placed on the ring's end by computing
  // that point again from the angle and the 0.3s radius.
  const double a = -M_PI * 0.35;
  const double ex = cx + std::cos(a) * s * 0.3, ey = cy + std::sin(a) * s * 0.3;
  cairo_new_path(cr);
  cairo_move_to(cr, ex + s * 0.16, ey - s * 0.02);
  cairo_line_to(cr, ex - s * 0.06, ey - s * 0.16);
  cairo_line_to(cr, ex - s * 0.02, ey + s * 0.12);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Two bars mirrored about cx: the left spans -0.26s to -0.09s, the right 0.09s to 0.26s, with a
// gap of 0.18s. There is no cairo_new_path here, so the caller must come in with an empty path, or
// its leftovers are filled as well.
void pauseIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  roundedRect(cr, cx - s * 0.26, cy - s * 0.3, s * 0.17, s * 0.6, s * 0.06);
  roundedRect(cr, cx + s * 0.09, cy - s * 0.3, s * 0.17, s * 0.6, s * 0.06);
  setColor(cr, c);
  cairo_fill(cr);
}

void gearIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  cairo_new_path(cr);
  const int teeth = 8;
  // The outline is sixteen arcs of 22.5 degrees that alternate between radius 0.42s for a tooth
  // and 0.32s for a gap. cairo_arc joins its start to the current point with a straight line, and
  // those joins form the sides of the teeth.
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
    const double r = (i % 2 == 0) ? s * 0.42 : s * 0.32;
    cairo_arc(cr, cx, cy, r, a0, a1);
  }
  cairo_close_path(cr);
  circlePath(cr, cx, cy, s * 0.14);
  // Even-odd filling turns the inner circle into a see-through hole whichever way the two outlines
  // wind.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColor(cr, c);
  cairo_fill(cr);
  // The fill rule belongs to the context and would outlast this icon, so it goes back to cairo's
  // default for whatever is drawn next.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Two beamed notes: the heads are filled one by one, then the stems and beam are stroked over them
// in the same colour.
void noteIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  setColor(cr, c);
  cairo_save(cr);
  cairo_translate(cr, cx - s * 0.16, cy + s * 0.24);
  // The stretch applies while the circle is added, giving a head 0.156s by 0.12s in half-axes.
  // Points already in the path keep their place after cairo_restore, so the fill can follow it.
  cairo_scale(cr, 1.3, 1);
  circlePath(cr, 0, 0, s * 0.12);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx + s * 0.24, cy + s * 0.14);
  cairo_scale(cr, 1.3, 1);
  circlePath(cr, 0, 0, s * 0.12);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, s * 0.07);
  cairo_new_path(cr);
  // One line goes up the left stem, along the slanted beam and down the right stem. Each stem
  // stands 0.13s right of its head's centre, inside the head's 0.156s half-width, so the two
  // touch.
  cairo_move_to(cr, cx - s * 0.03, cy + s * 0.24);
  cairo_line_to(cr, cx - s * 0.03, cy - s * 0.34);
  cairo_line_to(cr, cx + s * 0.37, cy - s * 0.44);
  cairo_line_to(cr, cx + s * 0.37, cy + s * 0.14);
  cairo_stroke(cr);
}

// The speaker body is one filled polygon, and the waves are optional so that a muted button can
// reuse the body and lay its own mark over it.
void speakerIcon(cairo_t* cr, double cx, double cy, double s, Rgb c, bool waves) {
  setColor(cr, c);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.38, cy - s * 0.12);
  cairo_line_to(cr, cx - s * 0.18, cy - s * 0.12);
  cairo_line_to(cr, cx + s * 0.06, cy - s * 0.34);
  cairo_line_to(cr, cx + s * 0.06, cy + s * 0.34);
  cairo_line_to(cr, cx - s * 0.18, cy + s * 0.12);
  cairo_line_to(cr, cx - s * 0.38, cy + s * 0.12);
  cairo_close_path(cr);
  cairo_fill(cr);
  if (waves) {
    cairo_set_line_width(cr, s * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Radii come out as 0.28s and 0.42s, both about a point just right of the cone and spanning
    // 0.8 radians, some 46 degrees, above and below the horizontal.
    for (int i = 1; i <= 2; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, cx + s * 0.08, cy, s * (0.14 + 0.14 * i), -0.8, 0.8);
      cairo_stroke(cr);
    }
  }
}

void cameraIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  roundedRect(cr, cx - s * 0.42, cy - s * 0.24, s * 0.84, s * 0.56, s * 0.1);
  // The viewfinder hump reaches down to cy - 0.2s while the body starts at cy - 0.24s, so the two
  // overlap and fill as a single shape.
  roundedRect(cr, cx - s * 0.16, cy - s * 0.36, s * 0.32, s * 0.16, s * 0.05);
  setColor(cr, c);
  cairo_fill(cr);
  // The body runs from cy - 0.24s to cy + 0.32s, so its middle is cy + 0.04s, and both lens
  // circles are centred there rather than on cy.
  circlePath(cr, cx, cy + s * 0.04, s * 0.18);
  setColor(cr, darker(c, 0.5), 0.7);
  cairo_fill(cr);
  circlePath(cr, cx, cy + s * 0.04, s * 0.1);
  setColor(cr, lighter(c, 0.5));
  cairo_fill(cr);
}

// A tilted photo print with a heart in it. It takes no colour argument: unlike the single-colour
// icons it is drawn from fixed palette colours.
void photoIcon(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A negative angle turns anticlockwise on screen, here by about 7 degrees. With the origin moved
  // to the centre first, the print spins in place and everything up to the restore uses local
  // coordinates.
  cairo_rotate(cr, -0.12);
  roundedRect(cr, -s * 0.4, -s * 0.34, s * 0.8, s * 0.68, s * 0.06);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // The picture is inset 0.07s at the left, right and top but 0.15s at the bottom (0.34 - 0.19),
  // which gives the wide lower margin of an instant photo.
  roundedRect(cr, -s * 0.33, -s * 0.27, s * 0.66, s * 0.46, s * 0.04);
  fillVertical(cr, -s * 0.27, s * 0.19, pal::sky, pal::mint);
  shinyHeart(cr, 0, -s * 0.04, s * 0.3, pal::rose);
  cairo_restore(cr);
}

void hangerIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  cairo_set_line_width(cr, s * 0.07);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, c);
  cairo_new_path(cr);
  // The hook sweeps 252 degrees, from its left side over the top to the lower right. The lines
  // that follow continue from the arc's end, so hook and shoulders are one unbroken stroke.
  cairo_arc(cr, cx, cy - s * 0.26, s * 0.1, M_PI, M_PI * 2.4);
  cairo_line_to(cr, cx + s * 0.42, cy + s * 0.2);
  cairo_line_to(cr, cx - s * 0.42, cy + s * 0.2);
  cairo_line_to(cr, cx, cy - s * 0.07);
  cairo_stroke(cr);
  // The star keeps its gold whatever colour is passed for the hanger itself.
  starPath(cr, cx + s * 0.3, cy - s * 0.3, s * 0.14, s * 0.06);
  setColor(cr, pal::gold);
  cairo_fill(cr);
}

// Here r is the radius of the globe, not the side of a box as in the icons that take s, so a
// caller passes half the wanted width.
void globeIcon(cairo_t* cr, double cx, double cy, double r) {
  circlePath(cr, cx, cy, r);
  fillVertical(cr, cy - r, cy + r, lighter(pal::sky, 0.3), hex(0x3f8fe0));
  setColor(cr, pal::mint);
  cairo_save(cr);
  // Both land patches stay inside the disc without clipping. The first lies 0.36r from the centre
  // and reaches at most 0.42r further, so 0.78r; the second reaches about 0.775r. Moving or
  // enlarging them past r would spill land over the rim.
  cairo_translate(cr, cx - r * 0.3, cy - r * 0.2);
  cairo_scale(cr, 1.2, 0.8);
  circlePath(cr, 0, 0, r * 0.35);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx + r * 0.35, cy + r * 0.35);
  circlePath(cr, 0, 0, r * 0.28);
  cairo_restore(cr);
  cairo_fill(cr);
}

void sadCloud(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  circlePath(cr, cx - s * 0.25, cy + s * 0.05, s * 0.22);
  circlePath(cr, cx + s * 0.02, cy - s * 0.1, s * 0.28);
  circlePath(cr, cx + s * 0.28, cy + s * 0.05, s * 0.2);
  // The bar gives the three puffs a flat base. All four shapes share one path and one fill, so no
  // inner edges show.
  roundedRect(cr, cx - s * 0.45, cy, s * 0.9, s * 0.26, s * 0.13);
  setColor(cr, hex(0xdfe6f7));
  cairo_fill(cr);
  setColor(cr, pal::ink);
  circlePath(cr, cx - s * 0.12, cy + s * 0.02, s * 0.04);
  circlePath(cr, cx + s * 0.14, cy + s * 0.02, s * 0.04);
  cairo_fill(cr);
  cairo_new_path(cr);
  // With y growing downwards, 207 to 333 degrees is the upper part of the circle, which bends the
  // mouth into a frown. Angles between 0 and 180 degrees would make it a smile.
  cairo_arc(cr, cx + s * 0.01, cy + s * 0.2, s * 0.08, M_PI * 1.15, M_PI * 1.85);
  cairo_set_line_width(cr, s * 0.03);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // tear
  cairo_new_path(cr);
  cairo_move_to(cr, cx + s * 0.2, cy + s * 0.05);
  // The two curves mirror each other about cx + 0.2s: one runs from the tip down the right side,
  // the other returns up the left to the same tip, closing the drop.
  cairo_curve_to(cr, cx + s * 0.25, cy + s * 0.12, cx + s * 0.24, cy + s * 0.16, cx + s * 0.2, cy + s * 0.16);
  cairo_curve_to(cr, cx + s * 0.16, cy + s * 0.16, cx + s * 0.15, cy + s * 0.12, cx + s * 0.2, cy + s * 0.05);
  setColor(cr, pal::sky);
  cairo_fill(cr);
}

// Painted back to front: box, lid, ribbon, bow. The lid sticks out 0.06s past the box on both
// sides and overlaps its top by 0.04s, hiding the join.
void giftIcon(cairo_t* cr, double cx, double cy, double s, Rgb box, Rgb ribbon) {
  roundedRect(cr, cx - s * 0.38, cy - s * 0.1, s * 0.76, s * 0.48, s * 0.05);
  fillVertical(cr, cy - s * 0.1, cy + s * 0.38, lighter(box, 0.3), box);
  roundedRect(cr, cx - s * 0.44, cy - s * 0.24, s * 0.88, s * 0.18, s * 0.05);
  fillVertical(cr, cy - s * 0.24, cy - s * 0.06, lighter(box, 0.45), lighter(box, 0.1));
  // One strip covers lid and box together, from the lid's top at cy - 0.24s down to the box's
  // bottom at cy + 0.38s.
  cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.24, s * 0.14, s * 0.62);
  setColor(cr, ribbon);
  cairo_fill(cr);
  cairo_set_line_width(cr, s * 0.07);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - s * 0.24);
  // Each loop of the bow starts and ends at the middle of the lid's top edge and is stroked, not
  // filled, so its inside stays open. The ribbon colour set for the strip still applies.
  cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.5, cx - s * 0.34, cy - s * 0.22, cx, cy - s * 0.24);
  cairo_move_to(cr, cx, cy - s * 0.24);
  cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.5, cx + s * 0.34, cy - s * 0.22, cx, cy - s * 0.24);
  cairo_stroke(cr);
}

// Again r is a radius. The rim is stroked on the edge of the disc, so half of its 0.14r width
// falls outside and the clock needs about 1.07r of room.
void clockIcon(cairo_t* cr, double cx, double cy, double r) {
  circlePath(cr, cx, cy, r);
  setColor(cr, pal::white);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, r * 0.14);
  setColor(cr, pal::violet);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, r * 0.12);
  setColor(cr, pal::ink);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.6);
  // Returning to the centre starts a second sub-path, so the two hands share one stroke without a
  // line joining their tips.
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.42, cy + r * 0.12);
  cairo_stroke(cr);
}

// A round glossy button with an icon.
Draw roundButton(Rgb base, std::function<void(cairo_t*, double, double, double)> icon) {
  // The returned function outlives this call, so colour and icon are captured by value.
  return [base, icon](cairo_t* cr, int w, int h) {
    // The shorter side decides the radius, less a 3 pixel margin, and the icon's box is 1.3 times
    // the radius. A 96 by 96 button gets r = 45 and hands its icon s = 58.5, so a cross of 0.6s is
    // about 35 pixels.
    const double r = std::min(w, h) / 2.0 - 3;
    glossyCircle(cr, w / 2.0, h / 2.0, r, base);
    icon(cr, w / 2.0, h / 2.0, r * 1.3);
  };
}

// A glossy pill with an icon left of centre (or centred).
Draw pillButton(Rgb base, std::function<void(cairo_t*, double, double, double)> icon) {
  return [base, icon](cairo_t* cr, int w, int h) {
    // A corner radius of half the drawn height makes the ends semicircular. The icon sits 2 pixels
    // above the middle and scales with the height alone: at 230 by 92 it is centred on (115, 44)
    // with s of about 57.
    glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, base, 5);
    icon(cr, w / 2.0, h / 2.0 - 2, h * 0.62);
  };
}

// Returns the drawing of a dialog panel: a glossy rim, a lighter inner field and a dotted seam.
// The insets and radii are fixed pixels, so panels of different sizes keep the same border.
Draw framePanel(Rgb rim, Rgb inner) {
  return [rim, inner](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, 46, rim, 8);
    // The field ends at h - 30 while the panel ends at h - 4, so the rim is 26 pixels thick at the
    // bottom against 18 at the top and sides.
    roundedRect(cr, 22, 22, w - 44, h - 52, 34);
    fillVertical(cr, 22, h - 30, lighter(inner, 0.6), inner);
    // dotted inner seam
    roundedRect(cr, 32, 32, w - 64, h - 72, 28);
    // Round caps add half the line width at both ends, so a dash of 2 with a 5 pixel pen shows as
    // 7 pixels followed by a 7 pixel gap.
    const double dash[] = {2, 12};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    setColor(cr, lighter(rim, 0.3), 0.9);
    cairo_stroke(cr);
    // Dashes stay set on the context. The daily bonus picture goes on drawing on the same context
    // after this panel, and its die outline would come out dotted without the reset.
    cairo_set_dash(cr, nullptr, 0, 0);
  };
}

// A four-pointed glint. The inner radius of 0.28s keeps the points thin, and a below 1 makes it
// translucent.
void sparkle(cairo_t* cr, double cx, double cy, double s, Rgb c, double a = 1) {
  starPath(cr, cx, cy, s, s * 0.28, 4, 0);
  setColor(cr, c, a);
  cairo_fill(cr);
}

}  // namespace

// Registers the fixed interface pictures with the pack, one job for each path. The drawing
// functions copy what they use from here, since these locals end with the call; the Pack is held
// by reference and must live on until the jobs have run.
void addUiPictures(Pack& pack) {
  // Drawing functions with an empty capture list cannot see these and write the colour out again,
  // for instance hex(0x5fd38a) in the OK button and the plus sign. A change of green has to be
  // made there too.
  const Rgb green = hex(0x5fd38a), blue = hex(0x5aaef5), orange = hex(0xffa24a);
  const Rgb white = pal::white;

  // --- shared buttons and dialogs
  picture(pack, "sprites/closeBtn.png", 96, 96, roundButton(pal::coral, [=](cairo_t* cr, double x, double y, double s) {
            cross(cr, x, y, s * 0.6, white, s * 0.14);
          }));
  // The same drawing as the close button above, stored under a second path; a change to one has to
  // be repeated in the other to keep them alike.
  picture(pack, "sprites/menu/close.png", 96, 96, roundButton(pal::coral, [=](cairo_t* cr, double x, double y, double s) {
            cross(cr, x, y, s * 0.6, white, s * 0.14);
          }));
  picture(pack, "sprites/pauseBtn.png", 110, 110, roundButton(pal::violet, [=](cairo_t* cr, double x, double y, double s) {
            pauseIcon(cr, x, y, s * 0.7, white);
          }));
  picture(pack, "sprites/dlg/frame.png", 600, 460, framePanel(pal::pink, hex(0xfff4fa)));
  picture(pack, "sprites/captcha/frame.png", 600, 500, framePanel(pal::violet, hex(0xf6f0ff)));
  picture(pack, "sprites/captcha/btn.png", 150, 120, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 3, 3, w - 6, h - 6, 28, pal::sky, 5);
  });
  picture(pack, "sprites/dlg/pause/image.png", 320, 170, [=](cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    circlePath(cr, w * 0.3, h * 0.58, h * 0.3);
    // The tallest puff is centred at 0.52w, and the pause mark below uses the same x so that it
    // sits under the cloud's peak.
    circlePath(cr, w * 0.52, h * 0.42, h * 0.38);
    circlePath(cr, w * 0.72, h * 0.6, h * 0.28);
    roundedRect(cr, w * 0.12, h * 0.55, w * 0.76, h * 0.36, h * 0.18);
    // The puffs and the base are filled as one path, so a single gradient runs over the whole
    // cloud instead of restarting in each part.
    fillVertical(cr, 0, h, white, hex(0xe6ecff));
    pauseIcon(cr, w * 0.52, h * 0.58, h * 0.55, pal::violet);
    sparkle(cr, w * 0.12, h * 0.25, 14, pal::gold);
    sparkle(cr, w * 0.9, h * 0.3, 11, pal::pink);
  });
  picture(pack, "sprites/dlg/pause/back.png", 130, 130, roundButton(green, [=](cairo_t* cr, double x, double y, double s) {
            playMark(cr, x + s * 0.04, y, s * 0.5, white);
          }));
  picture(pack, "sprites/dlg/pause/replay.png", 130, 130, roundButton(orange, [=](cairo_t* cr, double x, double y, double s) {
            replayIcon(cr, x, y, s * 0.8, white);
          }));
  picture(pack, "sprites/dlg/pause/menu.png", 130, 130, roundButton(blue, [=](cairo_t* cr, double x, double y, double s) {
            houseIcon(cr, x, y, s * 0.62, white);
          }));
  picture(pack, "sprites/dlg/noInet/earthPhone.png", 280, 200, [=](cairo_t* cr, int w, int h) {
    globeIcon(cr, w * 0.38, h * 0.52, h * 0.38);
    cairo_save(cr);
    // The phone is drawn around its own centre so that the tilt of about 8.6 degrees turns it in
    // place. Its outline is 64 by 120 pixels, and the screen leaves 10 pixels above and 18 below.
    cairo_translate(cr, w * 0.7, h * 0.52);
    cairo_rotate(cr, 0.15);
    roundedRect(cr, -h * 0.16, -h * 0.3, h * 0.32, h * 0.6, h * 0.06);
    setColor(cr, pal::ink);
    cairo_fill(cr);
    roundedRect(cr, -h * 0.13, -h * 0.25, h * 0.26, h * 0.46, h * 0.03);
    fillVertical(cr, -h * 0.25, h * 0.21, lighter(pal::pink, 0.5), pal::pink);
    // The tilt ends here: the badge and its cross are placed in picture coordinates and stay
    // upright. They come last so that they lie over anything they touch.
    cairo_restore(cr);
    circlePath(cr, w * 0.84, h * 0.22, h * 0.13);
    setColor(cr, pal::coral);
    cairo_fill(cr);
    cross(cr, w * 0.84, h * 0.22, h * 0.16, white, h * 0.04);
  });
  picture(pack, "sprites/dlg/noInet/okBtn.png", 220, 100, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, hex(0x5fd38a), 5);
    tick(cr, w / 2.0, h / 2.0 - 3, h * 0.6, {1, 1, 1}, h * 0.11);
  });
  picture(pack, "sprites/dlg/noReward/Oops.png", 280, 200, [](cairo_t* cr, int w, int h) {
    sadCloud(cr, w / 2.0, h * 0.45, h * 0.9);
  });
  picture(pack, "sprites/ui/homeBtn.png", 112, 112, roundButton(blue, [=](cairo_t* cr, double x, double y, double s) {
            houseIcon(cr, x, y, s * 0.62, white);
          }));
  picture(pack, "sprites/ui/albumReplayBtn.png", 112, 112, roundButton(orange, [=](cairo_t* cr, double x, double y, double s) {
            replayIcon(cr, x, y, s * 0.8, white);
          }));

  // --- main menu
  picture(pack, "sprites/menu/pcBtn.png", 160, 160, roundButton(pal::violet, [=](cairo_t* cr, double x, double y, double s) {
            gearIcon(cr, x, y, s * 0.7, white);
          }));
  picture(pack, "sprites/menu/albumBtn.png", 180, 180, roundButton(pal::pink, [=](cairo_t* cr, double x, double y, double s) {
            photoIcon(cr, x, y, s * 0.72);
          }));
  picture(pack, "sprites/menu/receivedCollectiblesBtn.png", 90, 90, roundButton(pal::mint, [=](cairo_t* cr, double x, double y, double s) {
            hangerIcon(cr, x, y, s * 0.7, white);
          }));
  picture(pack, "sprites/menu/bar.png", 800, 150, [](cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h * 0.7);
    // The scallops run right to left because the path has just come down the right edge. Each
    // curve ends at tenth i, where the next begins. For i = 10 the curve starts and ends at the
    // right corner with its control points outside the picture, so it shows nothing. The other ten
    // hang 80 pixels wide and dip to 105 + 0.75 * 42 = 136.5.
    for (int i = 10; i >= 0; --i) {
      const double x = w * i / 10.0;
      cairo_curve_to(cr, x + w * 0.035, h * 0.98, x + w * 0.065, h * 0.98, x, h * 0.7);
      (void)x;
    }
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, lighter(pal::pink, 0.25), pal::pink);
    cairo_rectangle(cr, 0, 0, w, h * 0.12);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
      // Nine dots from 40 to 760 leave 40 pixels free at both ends of the 800 pixel bar. The
      // numbers are fixed, so a change of width needs new ones.
      const double x = 40 + i * 90.0;
      circlePath(cr, x, h * 0.4, 5);
      setColor(cr, {1, 1, 1}, 0.55);
      cairo_fill(cr);
    }
  });
  picture(pack, "sprites/menu/receivedCollectiblesBar.png", 660, 1100, framePanel(pal::mint, hex(0xf0fff8)));
  picture(pack, "sprites/menu/scrollBand.png", 24, 400, [](cairo_t* cr, int w, int h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, (w - 4) / 2.0);
    setColor(cr, hex(0xe8d9f2));
    cairo_fill(cr);
  });
  picture(pack, "sprites/menu/scrollRunner.png", 18, 100, [](cairo_t* cr, int w, int h) {
    // The thumb is drawn 16 pixels wide against the band's 20, so it leaves a sliver of band on
    // either side when centred over it.
    roundedRect(cr, 1, 1, w - 2, h - 2, (w - 2) / 2.0);
    fillVertical(cr, 0, h, lighter(pal::violet, 0.3), pal::violet);
  });
  // A flying coin: small enough that a payout reads as a stream of coins over the photo.
  picture(pack, "sprites/menu/Prize/gw_coin.png", 30, 30, [](cairo_t* cr, int w, int h) {
    coin(cr, w / 2.0, h / 2.0 - 2, w * 0.45);
  });
  picture(pack, "sprites/menu/Prize/bigcoin_shadow.png", 130, 130, [](cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h * 0.86);
    // Squashing the circle to a quarter of its height makes a flat shadow. It is painted before
    // the coin, whose lower edge at about y = 109 hides part of it, and the rest, down to about y
    // = 124, shows underneath.
    cairo_scale(cr, 1, 0.25);
    circlePath(cr, 0, 0, w * 0.38);
    cairo_restore(cr);
    setColor(cr, {0.3, 0.2, 0.3}, 0.25);
    cairo_fill(cr);
    coin(cr, w / 2.0, h * 0.44, w * 0.4);
  });

  // series bar: a frame with an open window in which the level tiles show
  picture(pack, "sprites/menu/serias/frame.png", 540, 280, [=](cairo_t* cr, int w, int h) {
    roundedRect(cr, 4, 6, w - 8, h - 12, 40);
    roundedRect(cr, 26, 26, w - 52, h - 52, 24);
    // With even-odd filling the area inside both rectangles stays transparent. This is the window,
    // 488 by 228 pixels, through which whatever lies behind the frame is seen.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillVertical(cr, 0, h, lighter(pal::pink, 0.3), hex(0xf07ab8));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The fill used up the path, so the window's outline is built again for its white edge.
    roundedRect(cr, 26, 26, w - 52, h - 52, 24);
    cairo_set_line_width(cr, 4);
    setColor(cr, white, 0.8);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
      // Dots at 40 to 502 along the top and bottom borders. All 24 go into one path, so a single
      // fill at the end paints them.
      circlePath(cr, 40 + i * 42.0, 15, 3.5);
      circlePath(cr, 40 + i * 42.0, h - 15, 3.5);
    }
    setColor(cr, white, 0.7);
    cairo_fill(cr);
  });
  picture(pack, "sprites/menu/serias/arrow.png", 130, 100, [=](cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 20);
    cairo_curve_to(cr, w * 0.5, 10, w * 0.75, h * 0.3, w * 0.72, h * 0.62);
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, white);
    // The white line is 16 wide and the violet one over it 9, which leaves a white edge of 3.5
    // pixels on both sides. The path is preserved so that both follow the same curve.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9);
    setColor(cr, pal::violet);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The head covers the shaft's end at (93.6, 62), which lies inside this triangle, so the round
    // cap does not show as a bump.
    cairo_move_to(cr, w * 0.52, h * 0.58);
    cairo_line_to(cr, w * 0.92, h * 0.56);
    cairo_line_to(cr, w * 0.72, h * 0.95);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    setColor(cr, white);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::violet);
    cairo_fill(cr);
  });
  picture(pack, "sprites/menu/serias/textFrame.png", 320, 76, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, pal::violet, 5);
  });
  for (int L : {3, 5}) {
    // The two tile widths give rows of nearly equal length: 3 * 156 = 468 and 5 * 92 = 460, both
    // less than the 488 pixel window of the series frame.
    const int tw = L == 5 ? 92 : 156;
    for (int i = 0; i < L; ++i)
      picture(pack, "sprites/menu/serias/" + std::to_string(L) + "_" + std::to_string(i) + ".png",
              tw + 10, 236, [=](cairo_t* cr, int w, int h) {
                // Neither L nor i is used while drawing: the tiles of one row length are identical
                // rings with a clear middle, and differ in their file names, such as 3_0.png to
                // 3_2.png.
                roundedRect(cr, 4, 4, w - 8, h - 8, 18);
                cairo_set_line_width(cr, 7);
                setColor(cr, hex(0xffd23f));
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 2.5);
                setColor(cr, white);
                cairo_stroke(cr);
                sparkle(cr, w - 12, 14, 12, white);
              });
  }

  // --- shop and coins
  picture(pack, "sprites/menu/shopBtn/bar.png", 260, 84, [=](cairo_t* cr, int w, int h) {
    roundedRect(cr, 30, 14, w - 36, h - 28, (h - 28) / 2.0);
    fillVertical(cr, 14, h - 14, hex(0x7a4a9c), hex(0x5b3378));
    // The path is built a second time because fillVertical, called without its last argument, does
    // not keep it for the stroke.
    roundedRect(cr, 30, 14, w - 36, h - 28, (h - 28) / 2.0);
    cairo_set_line_width(cr, 4);
    setColor(cr, white, 0.85);
    cairo_stroke(cr);
    // Drawn last so that the coin, about 35 pixels in radius around x = 42, covers the bar's left
    // end at x = 30.
    coin(cr, h / 2.0, h / 2.0, h * 0.42);
  });
  // At the menu's 0.8, 45 above the bottom edge, the whole button stays on the screen.
  picture(pack, "sprites/menu/shopBtn/shopBtnBackground.png", 110, 110, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, 26, pal::lemon, 4);
  });
  picture(pack, "sprites/menu/shopBtn/new.png", 64, 64, [](cairo_t* cr, int w, int h) {
    // a bright burst with a white star: "new" at a glance, in every language
    starPath(cr, w / 2.0, h / 2.0, w * 0.5 - 2, w * 0.4, 12);
    // The final true keeps the burst's path, so the white stroke below can outline the same shape
    // without building it again.
    fillVertical(cr, 0, h, hex(0xff6f96), hex(0xff2d5e), 1.0, true);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, {1, 1, 1});
    cairo_stroke(cr);
    starPath(cr, w / 2.0, h / 2.0, h * 0.34, h * 0.15);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
  });
  picture(pack, "sprites/menu/shopBtn/small_coin.png", 50, 50, [](cairo_t* cr, int w, int h) {
    coin(cr, w / 2.0, h / 2.0 - 1, w * 0.44);
  });
  picture(pack, "sprites/menu/shopBtn/buy.png", 230, 92, pillButton(green, [=](cairo_t* cr, double x, double y, double s) {
            roundedRect(cr, x - s * 0.5, y - s * 0.34, s, s * 0.68, s * 0.16);
            setColor(cr, white);
            cairo_fill(cr);
            // The mark uses the button's own green, so it looks like a hole cut through the white
            // plate.
            playMark(cr, x + s * 0.02, y, s * 0.36, green);
          }));
  // The price is written over the middle of the button: the coin keeps to its left end.
  picture(pack, "sprites/menu/shopBtn/buy_coin.png", 230, 92, pillButton(orange, [=](cairo_t* cr, double x, double y, double s) {
            // Traced at 230 by 92: s is about 57 and x is 115, so the coin is centred near 45 with
            // a radius of about 20, and it ends around x = 66, well before the middle.
            coin(cr, x - s * 1.22, y, s * 0.36);
          }));
  picture(pack, "sprites/menu/shopBtn/free.png", 230, 92, pillButton(green, [=](cairo_t* cr, double x, double y, double s) {
            giftIcon(cr, x, y, s * 0.9, pal::pink, white);
          }));
  picture(pack, "sprites/menu/shopBtnIcons/coin_for_choice_icon.png", 60, 60, [](cairo_t* cr, int w, int h) {
    coin(cr, w / 2.0, h / 2.0 - 1, w * 0.44);
  });
  // The shop tile draws the plus at its centre: the picture is the tile's size with the plus
  // in its top-left corner, across from the coin, so the category icon stays in sight.
  picture(pack, "sprites/menu/shopBtnIcons/gw_plus.png", 130, 130, [](cairo_t* cr, int, int) {
    // Fixed positions: the disc covers 7 to 47 on both axes and the rest of the 130 pixel picture
    // stays transparent. The size arguments are left unnamed because nothing here scales with
    // them.
    const double cx = 27, cy = 27, r = 20;
    glossyCircle(cr, cx, cy, r, hex(0x5fd38a));
    cairo_set_line_width(cr, r * 0.26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, {1, 1, 1});
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.42, cy);
    cairo_line_to(cr, cx + r * 0.42, cy);
    cairo_move_to(cr, cx, cy - r * 0.42);
    cairo_line_to(cr, cx, cy + r * 0.42);
    cairo_stroke(cr);
  });
  picture(pack, "sprites/menu/shopMonetize/shop_bg_1.png", 720, 300, framePanel(pal::sky, hex(0xeef7ff)));
  picture(pack, "sprites/menu/shopNew/shop_bg_2.png", 720, 1280, [](cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, hex(0xffe3f1), hex(0xe6dcff));
    for (int i = 0; i < 40; ++i) {
      // The scatter depends on the constant 77 and the index alone, with no random generator. One
      // hash supplies all the values: k = 1000 gives x = 280, y = 1, size 18 and a lightening of
      // 0.6.
      const std::uint32_t k = hash32(77, i);
      // 720 and 1280 repeat the picture's size. If that changes, these must follow, or the hearts
      // will fill a part of the picture or fall outside it.
      const double x = (k % 720), y = (k / 720) % 1280;
      shinyHeart(cr, x, y, 18 + (k % 5) * 6, lighter(pal::pink, 0.5 + (k % 3) * 0.1));
    }
  });
  picture(pack, "sprites/menu/shopNew/white_die.png", 300, 300, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 6, 6, w - 12, h - 12, 40, hex(0xfff7fc), 6);
  });
  picture(pack, "sprites/menu/shopNew/Coins_.png", 300, 300, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 6, 6, w - 12, h - 12, 40, lighter(pal::lemon, 0.4), 6);
    coin(cr, w * 0.36, h * 0.6, 52);
    coin(cr, w * 0.64, h * 0.62, 48);
    // The largest coin is drawn last and overlaps the two behind it, so the order of these calls
    // decides which is in front.
    coin(cr, w * 0.5, h * 0.45, 58);
  });
  picture(pack, "sprites/menu/shopNew/Gift_.png", 300, 300, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 6, 6, w - 12, h - 12, 40, lighter(pal::pink, 0.45), 6);
    giftIcon(cr, w / 2.0, h * 0.52, w * 0.62, pal::rose, pal::lemon);
  });
  // A pale pill with a purple rim: the gift cooldown writes its purple HH:MM:SS across all of it.
  picture(pack, "sprites/menu/shopNew/timer.png", 210, 64, [](cairo_t* cr, int w, int h) {
    roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0);
    // Keeping the path with the final true lets the purple rim follow the edge of the pill.
    fillVertical(cr, 0, h, hex(0xfff6ff), hex(0xf1dcf6), 1.0, true);
    setColor(cr, hex(0x8a5ab8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  });
  // Small enough to sit in the gift tile's lower right corner without leaving the screen.
  picture(pack, "sprites/menu/shopNew/soon.png", 150, 66, [=](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 3, 3, w - 6, h - 6, 20, pal::grey, 4);
    clockIcon(cr, w / 2.0, h / 2.0 - 1, h * 0.3);
    // The clock with its rim reaches about 21 pixels from the middle, and the sparkles begin 26
    // pixels out (33 - 7), so they stay clear of it.
    sparkle(cr, w / 2.0 - 33, h / 2.0, 7, white);
    sparkle(cr, w / 2.0 + 33, h / 2.0, 7, white);
  });
  picture(pack, "sprites/menu/shopNew/big_soon.png", 800, 520, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 8, 8, w - 16, h - 16, 80, pal::grey, 10);
    clockIcon(cr, w / 2.0, h / 2.0 - 6, h * 0.3);
  });
  picture(pack, "sprites/menu/daily/Daily_BonusDice.png", 560, 640, [=](cairo_t* cr, int w, int h) {
    // framePanel returns a function, which is called at once on this canvas so that the die can be
    // painted over the finished panel.
    framePanel(pal::lemon, hex(0xfffbe8))(cr, w, h);
    // a friendly die, between the title (its lower edge some 125 px above the centre) and the
    // get buttons (their tops some 115 px below it)
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h * 0.5);
    // Turned by about 10 degrees, the 176 pixel die reaches at most 88 * (0.984 + 0.179), about
    // 102 pixels, above and below its centre. That fits between the title and the buttons; a
    // bigger die or a steeper turn uses up the margin.
    cairo_rotate(cr, 0.18);
    roundedRect(cr, -88, -88, 176, 176, 34);
    fillVertical(cr, -88, 88, white, hex(0xf3e6ff));
    roundedRect(cr, -88, -88, 176, 176, 34);
    cairo_set_line_width(cr, 7);
    setColor(cr, pal::violet);
    cairo_stroke(cr);
    // The five spots of a die face, given relative to its centre. They are drawn before the
    // restore, so they turn with the die.
    const double pips[][2] = {{-44, -44}, {44, -44}, {0, 0}, {-44, 44}, {44, 44}};
    for (auto& p : pips) {
      heartPath(cr, p[0], p[1], 32);
      setColor(cr, pal::rose);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  });

  // --- parental panel
  picture(pack, "sprites/parental/musicOn.png", 150, 150, roundButton(pal::mint, [=](cairo_t* cr, double x, double y, double s) {
            noteIcon(cr, x, y, s * 0.62, white);
          }));
  picture(pack, "sprites/parental/musicOff.png", 150, 150, roundButton(pal::grey, [=](cairo_t* cr, double x, double y, double s) {
            noteIcon(cr, x, y, s * 0.62, white);
            // The cross goes over the same note as in the "on" picture, so switching between the
            // two leaves the note where it was.
            cross(cr, x, y, s * 0.75, pal::coral, s * 0.08);
          }));
  picture(pack, "sprites/parental/soundOn.png", 150, 150, roundButton(pal::sky, [=](cairo_t* cr, double x, double y, double s) {
            speakerIcon(cr, x, y, s * 0.62, white, true);
          }));
  picture(pack, "sprites/parental/soundOff.png", 150, 150, roundButton(pal::grey, [=](cairo_t* cr, double x, double y, double s) {
            speakerIcon(cr, x, y, s * 0.62, white, false);
            // The body is drawn without waves and the cross takes their place at the right,
            // leaving the speaker itself readable.
            cross(cr, x + s * 0.2, y, s * 0.4, pal::coral, s * 0.07);
          }));
  picture(pack, "sprites/parental/language.png", 440, 110, [=](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, blue, 5);
    // Placed by fixed pixels inside the rounded left end and not by width, which leaves the rest
    // of the button free for text.
    globeIcon(cr, 52, h / 2.0 - 2, 30);
  });
  // The rate and other-games buttons are wide enough for their labels between the icon and
  // the right end.
  picture(pack, "sprites/parental/rate.png", 520, 110, [=](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, orange, 5);
    starPath(cr, 52, h / 2.0 - 2, 30, 13);
    setColor(cr, pal::lemon);
    cairo_fill(cr);
  });
  picture(pack, "sprites/parental/otherGames.png", 520, 110, [=](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, pal::violet, 5);
    roundedRect(cr, 22, h / 2.0 - 22, 64, 40, 18);
    setColor(cr, white);
    cairo_fill(cr);
    // The two round buttons at 40 and 68 lie evenly about x = 54, the middle of the 64 pixel pad
    // that starts at 22.
    circlePath(cr, 40, h / 2.0 - 2, 6);
    circlePath(cr, 68, h / 2.0 - 2, 6);
    setColor(cr, pal::violet);
    cairo_fill(cr);
  });
  // This array, the names below and the branches inside the loop go together by index, and the
  // loop's limit of 4 is written by hand. Adding or reordering an entry means changing all of
  // them.
  const Rgb netColours[] = {hex(0x4a78d6), hex(0xf0483e), hex(0xd6479a), hex(0x42b0f0)};
  const char* nets[] = {"facebook", "youtube", "instagram", "twitter"};
  for (int i = 0; i < 4; ++i) {
    // A std::string is needed here because the path is put together with +, which cannot join a
    // literal to a char pointer.
    const std::string net = nets[i];
    picture(pack, "sprites/parental/" + net + ".png", 90, 90,
            roundButton(netColours[i], [i](cairo_t* cr, double x, double y, double s) {
              setColor(cr, {1, 1, 1});
              // The letter is made of three overlapping bars, a stem, a top arm and a crossbar,
              // filled in one go so that they merge.
              if (i == 0) {
                roundedRect(cr, x - s * 0.04, y - s * 0.28, s * 0.12, s * 0.58, s * 0.04);
                roundedRect(cr, x - s * 0.04, y - s * 0.3, s * 0.24, s * 0.1, s * 0.04);
                roundedRect(cr, x - s * 0.16, y - s * 0.06, s * 0.32, s * 0.1, s * 0.04);
                cairo_fill(cr);
              } else if (i == 1) {
                roundedRect(cr, x - s * 0.3, y - s * 0.2, s * 0.6, s * 0.4, s * 0.12);
                cairo_fill(cr);
                // These fractions are the button's own colour, 0xf0483e, written again because the
                // function captures nothing but i. They make the mark look cut out of the white
                // plate.
                playMark(cr, x + s * 0.02, y, s * 0.2, {0.94, 0.28, 0.24});
              } else if (i == 2) {
                roundedRect(cr, x - s * 0.27, y - s * 0.27, s * 0.54, s * 0.54, s * 0.15);
                // The line width set here also serves the ring stroked after the square; the small
                // dot is filled instead.
                cairo_set_line_width(cr, s * 0.07);
                cairo_stroke(cr);
                circlePath(cr, x, y, s * 0.12);
                cairo_stroke(cr);
                circlePath(cr, x + s * 0.15, y - s * 0.15, s * 0.035);
                cairo_fill(cr);
              } else {
                // a little bird
                circlePath(cr, x - s * 0.05, y + s * 0.02, s * 0.2);
                circlePath(cr, x + s * 0.16, y - s * 0.12, s * 0.11);
                cairo_fill(cr);
                cairo_new_path(cr);
                cairo_move_to(cr, x + s * 0.25, y - s * 0.14);
                cairo_line_to(cr, x + s * 0.36, y - s * 0.1);
                cairo_line_to(cr, x + s * 0.25, y - s * 0.07);
                // The beak's path is left open: cairo_fill closes it by itself.
                cairo_fill(cr);
              }
            }));
  }
  picture(pack, "sprites/parental/language/background.png", 600, 120, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, (h - 8) / 2.0, hex(0xfff0f8), 6);
  });
  picture(pack, "sprites/parental/language/noInet.png", 84, 84, [](cairo_t* cr, int w, int h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    setColor(cr, pal::grey);
    for (int i = 1; i <= 3; ++i) {
      cairo_new_path(cr);
      // Arcs of radius 16, 32 and 48 span 225 to 315 degrees, a quarter turn facing up, around the
      // same point as the dot below, which makes the usual signal fan.
      cairo_arc(cr, w / 2.0, h * 0.78, i * 16.0, M_PI * 1.25, M_PI * 1.75);
      cairo_stroke(cr);
    }
    circlePath(cr, w / 2.0, h * 0.78, 6);
    cairo_fill(cr);
    cross(cr, w * 0.75, h * 0.3, 30, pal::coral, 7);
  });
  // Drawn over the chosen row at the row's own place and size: a green rim along the row's edge
  // and the tick at its right end, clear of the language's name.
  picture(pack, "sprites/parental/language/selected.png", 600, 120, [](cairo_t* cr, int w, int h) {
    // The empty capture list keeps the outer green out of reach, so it is defined again here.
    const Rgb green = hex(0x5fd38a);
    roundedRect(cr, 5, 5, w - 10, h - 14, (h - 14) / 2.0);
    cairo_set_line_width(cr, 7);
    setColor(cr, green);
    cairo_stroke(cr);
    // The rim is drawn from y = 5 to y = 111, so its middle is 58, which is what (h - 4) / 2
    // gives. The tick is centred on the rim and not on the picture's own middle at 60.
    const double cx = w / 2.0 + 157, cy = (h - 4) / 2.0, r = 36;
    glossyCircle(cr, cx, cy, r, green);
    tick(cr, cx, cy, r * 1.1, {1, 1, 1}, r * 0.2);
  });

  // --- dress-up screen
  picture(pack, "sprites/miniGames/dressup/main/arrowNext.png", 124, 124, roundButton(pal::pink, [=](cairo_t* cr, double x, double y, double s) {
            arrowRight(cr, x + s * 0.02, y, s * 0.55, white);
          }));
  picture(pack, "sprites/miniGames/dressup/main/arrowPrev.png", 124, 124, roundButton(pal::pink, [=](cairo_t* cr, double x, double y, double s) {
            cairo_save(cr);
            // Shifting by 2x and then flipping maps a point p to 2x - p, a mirror image about the
            // button's centre: with x = 62, 70 becomes 54. The flip alone would send the arrow to
            // negative coordinates, off the canvas.
            cairo_translate(cr, 2 * x, 0);
            cairo_scale(cr, -1, 1);
            arrowRight(cr, x + s * 0.02, y, s * 0.55, white);
            cairo_restore(cr);
          }));
  picture(pack, "sprites/miniGames/dressup/main/backRoom.png", 820, 1400, [](cairo_t* cr, int w, int h) {
    // wall with a big arched window (transparent) in which the level background shows; the
    // floor meets the wall 87 units below the picture's middle, just behind the carpet that the
    // dress-up screen lays under the girl's feet
    const double floorTop = h / 2.0 + 87;
    // With the floor at 787 the window spans x 140 to 680 and y 120 to 737, so its bottom stays 50
    // pixels above the floor. The arch is a half circle of radius 270 around (410, 390).
    const double wx = 140, wy = 120, ww = w - 280, wh = floorTop - 170;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, wx, wy + wh);
    cairo_line_to(cr, wx, wy + ww / 2);
    cairo_arc(cr, wx + ww / 2, wy + ww / 2, ww / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, wx + ww, wy + wh);
    cairo_close_path(cr);
    // Wall and window lie in one path, and even-odd filling leaves the window unpainted. Any later
    // fill across that area would close it again.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillVertical(cr, 0, floorTop, hex(0xffeaf4), hex(0xf9d3e8), 1.0, true);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The wall's outline was kept by the final true above. It must be dropped here, or the white
    // fill for the dots would cover the wall too.
    cairo_new_path(cr);
    // wallpaper dots
    for (int y = 20; y < floorTop - 30; y += 60)
      for (int x = 20 + (y / 60 % 2) * 30; x < w; x += 60) {
        // Hearts are skipped by the window's bounding box plus 10 pixels, not by the arch, so the
        // wall beside the curve stays plain. Every second row starts 30 pixels further right: y =
        // 20 starts at x = 20, y = 80 at x = 50.
        if (x > wx - 10 && x < wx + ww + 10 && y > wy - 10 && y < wy + wh + 10) continue;
        heartPath(cr, x, y, 14);
      }
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
    // window frame
    cairo_new_path(cr);
    // The outline is left open at the bottom, where the sill goes. The 22 pixel white stroke and
    // the 8 pixel pink one over it follow the same line, leaving 7 pixels of white on either side.
    cairo_move_to(cr, wx, wy + wh);
    cairo_line_to(cr, wx, wy + ww / 2);
    cairo_arc(cr, wx + ww / 2, wy + ww / 2, ww / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, wx + ww, wy + wh);
    cairo_set_line_width(cr, 22);
    setColor(cr, {1, 1, 1});
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, wx, wy + wh);
    cairo_line_to(cr, wx, wy + ww / 2);
    cairo_arc(cr, wx + ww / 2, wy + ww / 2, ww / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, wx + ww, wy + wh);
    cairo_set_line_width(cr, 8);
    setColor(cr, hex(0xf3a5cc));
    cairo_stroke(cr);
    // sill
    roundedRect(cr, wx - 30, wy + wh - 6, ww + 60, 34, 14);
    fillVertical(cr, wy + wh, wy + wh + 30, {1, 1, 1}, hex(0xf0dbe8));
    // curtains
    for (int side = -1; side <= 1; side += 2) {
      // side points outwards, so subtracting it leads towards the window. The left curtain hangs
      // from x = 80 to 190, the right one from 740 to 630, and both end 20 pixels below the
      // window's bottom.
      const double x0 = side < 0 ? wx - 60 : wx + ww + 60;
      cairo_new_path(cr);
      cairo_move_to(cr, x0, 0);
      cairo_line_to(cr, x0 - side * 110, 0);
      cairo_curve_to(cr, x0 - side * 60, 300, x0 - side * 140, 520, x0 - side * 40, wy + wh + 20);
      cairo_line_to(cr, x0, wy + wh + 20);
      cairo_close_path(cr);
      fillVertical(cr, 0, wy + wh, lighter(pal::violet, 0.45), lighter(pal::violet, 0.15));
    }
    // floor
    cairo_rectangle(cr, 0, floorTop, w, h - floorTop);
    fillVertical(cr, floorTop, h, hex(0xf6d7b0), hex(0xe8b987));
    for (int i = 0; i < 8; ++i) {
      cairo_new_path(cr);
      // The board lines start 100 pixels apart at the wall and end 140 apart at the front, which
      // suggests depth. The first ends at x = -300 and the last is upright at 680; parts outside
      // the picture are simply cut off.
      cairo_move_to(cr, i * 100.0 - 20, floorTop);
      cairo_line_to(cr, i * 140.0 - 300, h);
      cairo_set_line_width(cr, 3);
      setColor(cr, hex(0xd9a571), 0.5);
      cairo_stroke(cr);
    }
    // The skirting board runs from 14 pixels above the floor line to 4 below and comes last,
    // hiding the join and the upper ends of the board lines.
    cairo_rectangle(cr, 0, floorTop - 14, w, 18);
    fillVertical(cr, floorTop - 14, floorTop + 4, {1, 1, 1}, hex(0xf1d9e6));
  });
  picture(pack, "sprites/miniGames/dressup/main/backRoomCarpet.png", 560, 150, [](cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // Scaling a unit circle by the half-sizes makes an ellipse of 276 by 71 pixels, so the carpet
    // follows the picture's proportions.
    cairo_scale(cr, w / 2.0 - 4, h / 2.0 - 4);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    fillVertical(cr, 0, h, hex(0xc9a8ff), hex(0xa27be8));
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 2.0 - 26, h / 2.0 - 20);
    circlePath(cr, 0, 0, 1);
    // Restoring before the stroke matters: under the scaling the pen would be stretched as well
    // and the stitching would be enormous and uneven.
    cairo_restore(cr);
    cairo_set_line_width(cr, 5);
    const double dash[] = {12, 10};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, {1, 1, 1}, 0.8);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  });
  picture(pack, "sprites/miniGames/dressup/main/colorBar/bar1.png", 800, 130, [](cairo_t* cr, int w, int h) {
    // a lilac tray: white swatches and the white frame around the current colour read on it
    glossyPanel(cr, 4, 4, w - 8, h - 8, 50, hex(0xd9bdf0), 6);
  });
  picture(pack, "sprites/miniGames/dressup/main/colorBar/bar2.png", 800, 230, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, 60, hex(0xd9bdf0), 6);
  });
  picture(pack, "sprites/miniGames/dressup/main/colorBar/btn.png", 90, 90, [=](cairo_t* cr, int w, int h) {
    // white so the swatch colour tints it; a soft rim and shine keep it round
    circlePath(cr, w / 2.0, h / 2.0 + 2, w / 2.0 - 3);
    // This translucent disc is 1 pixel larger than the white face and sits 2 pixels lower, so it
    // shows mostly below it as a soft shadow.
    setColor(cr, {0.55, 0.55, 0.58}, 0.35);
    cairo_fill(cr);
    circlePath(cr, w / 2.0, h / 2.0, w / 2.0 - 4);
    fillVertical(cr, 0, h, {1, 1, 1}, {0.9, 0.9, 0.9});
    cairo_save(cr);
    cairo_translate(cr, w * 0.38, h * 0.32);
    cairo_scale(cr, 1.4, 0.8);
    circlePath(cr, 0, 0, w * 0.12);
    cairo_restore(cr);
    setColor(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
  });
  picture(pack, "sprites/miniGames/dressup/main/colorBar/colorFrame.png", 66, 66, [](cairo_t* cr, int w, int h) {
    // a white ring (the game tints it black or keeps it white) with a soft grey edge
    circlePath(cr, w / 2.0, h / 2.0, w / 2.0 - 4);
    // The grey stroke is 7 wide and the white one above it 4.5, which leaves 1.25 pixels of grey
    // on both sides. The outer edge reaches 32.5 pixels from the centre and just fits the 33
    // available.
    cairo_set_line_width(cr, 7);
    setColor(cr, {0.35, 0.3, 0.4}, 0.45);
    cairo_stroke(cr);
    circlePath(cr, w / 2.0, h / 2.0, w / 2.0 - 4);
    cairo_set_line_width(cr, 4.5);
    setColor(cr, {1, 1, 1});
    cairo_stroke(cr);
  });
  picture(pack, "sprites/miniGames/dressup/main/photo/photoLens.png", 800, 1400, [](cairo_t* cr, int w, int h) {
    // viewfinder corners and a soft vignette; the middle stays clear
    cairo_rectangle(cr, 0, 0, w, h);
    roundedRect(cr, 40, 60, w - 80, h - 120, 60);
    // The veil covers the part outside the rounded rectangle; even-odd filling leaves the inside
    // fully transparent.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, {1, 1, 1}, 0.95);
    const double m = 80, L = 110;
    // One row for each corner: its position, then the directions in which its arms run. The second
    // row is (720, 100, -1, 1), so its line goes from (720, 210) up to the corner and then left to
    // (610, 100).
    const double cs[][4] = {{m, m + 20, 1, 1}, {w - m, m + 20, -1, 1}, {m, h - m - 20, 1, -1}, {w - m, h - m - 20, -1, -1}};
    for (auto& c : cs) {
      cairo_new_path(cr);
      cairo_move_to(cr, c[0], c[1] + c[3] * L);
      cairo_line_to(cr, c[0], c[1]);
      cairo_line_to(cr, c[0] + c[2] * L, c[1]);
      cairo_stroke(cr);
    }
    circlePath(cr, w - 110, 150, 14);
    setColor(cr, pal::coral);
    cairo_fill(cr);
  });
  picture(pack, "sprites/miniGames/dressup/main/photo/bar.png", 200, 150, [](cairo_t* cr, int w, int h) {
    roundedRect(cr, 0, 10, w, h - 10, 24);
    fillVertical(cr, 10, h, hex(0xffd6ec), hex(0xf6a8d2));
  });
  picture(pack, "sprites/miniGames/dressup/main/photo/next.png", 170, 170, roundButton(pal::rose, [=](cairo_t* cr, double x, double y, double s) {
            cameraIcon(cr, x, y, s * 0.7, white);
          }));
  picture(pack, "sprites/miniGames/dressup/main/photo/changePose.png", 150, 150, roundButton(pal::violet, [=](cairo_t* cr, double x, double y, double s) {
            // a little figure with a turning arrow
            circlePath(cr, x, y - s * 0.2, s * 0.09);
            setColor(cr, white);
            cairo_fill(cr);
            cairo_set_line_width(cr, s * 0.07);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y - s * 0.1);
            cairo_line_to(cr, x, y + s * 0.1);
            cairo_line_to(cr, x - s * 0.1, y + s * 0.26);
            // Starts again at the hip for the second leg. Body, legs and arms are separate pieces
            // of one path and share a single stroke.
            cairo_move_to(cr, x, y + s * 0.1);
            cairo_line_to(cr, x + s * 0.1, y + s * 0.26);
            cairo_move_to(cr, x - s * 0.16, y - s * 0.12);
            cairo_line_to(cr, x, y - s * 0.04);
            cairo_line_to(cr, x + s * 0.18, y - s * 0.18);
            cairo_stroke(cr);
            cairo_new_path(cr);
            // 36 to 144 degrees lies below the centre on screen, so this arc curves under the
            // figure's feet.
            cairo_arc(cr, x, y, s * 0.36, M_PI * 0.2, M_PI * 0.8);
            cairo_stroke(cr);
          }));
  picture(pack, "sprites/miniGames/dressup/main/tasksBar/complete.png", 52, 52, [](cairo_t* cr, int w, int h) {
    glossyCircle(cr, w / 2.0, h / 2.0, w / 2.0 - 2, hex(0x5fd38a));
    tick(cr, w / 2.0, h / 2.0, w * 0.55, {1, 1, 1}, w * 0.12);
  });
  picture(pack, "sprites/miniGames/dressup/main/tasksBar/notComplete.png", 52, 52, [](cairo_t* cr, int w, int h) {
    // Same canvas and disc radius as the completed mark, so swapping the two pictures does not
    // shift or resize the badge.
    glossyCircle(cr, w / 2.0, h / 2.0, w / 2.0 - 2, pal::grey);
    circlePath(cr, w / 2.0, h / 2.0, w * 0.12);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
  });
  picture(pack, "sprites/miniGames/dressup/main/thingsBar/bar.png", 800, 300, [](cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 30);
    for (int i = 0; i < 16; ++i) {
      const double x = i * w / 16.0;
      // Sixteen waves of 50 pixels along the top. Each starts where the last one ended, at y = 30,
      // and rises to 30 - 0.75 * 26 = 10.5; above the waves the picture is transparent.
      cairo_curve_to(cr, x + w / 64.0, 4, x + w * 3 / 64.0, 4, x + w / 16.0, 30);
    }
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, hex(0xfff1f8), hex(0xffd9ec));
    // The stripe starts at y = 34, below the lowest points of the waves at 30, so it runs straight
    // across without being cut.
    cairo_rectangle(cr, 0, 34, w, 6);
    setColor(cr, hex(0xf7b6d8), 0.6);
    cairo_fill(cr);
  });
  picture(pack, "sprites/miniGames/dressup/main/thingsBar/backgroundBtn.png", 130, 130, [](cairo_t* cr, int w, int h) {
    glossyPanel(cr, 4, 4, w - 8, h - 8, 28, hex(0xfff8fc), 5);
  });
  picture(pack, "sprites/miniGames/dressup/main/thingsBar/scrollBand.png", 20, 300, [](cairo_t* cr, int w, int h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, (w - 4) / 2.0);
    setColor(cr, hex(0xf3d2e6));
    cairo_fill(cr);
  });
  picture(pack, "sprites/miniGames/dressup/main/thingsBar/scrollRunner.png", 16, 80, [](cairo_t* cr, int w, int h) {
    roundedRect(cr, 1, 1, w - 2, h - 2, (w - 2) / 2.0);
    fillVertical(cr, 0, h, lighter(pal::rose, 0.3), pal::rose);
  });
  picture(pack, "sprites/miniGames/dressup/main/thingsBar/thingFrameBtn.png", 100, 100, [](cairo_t* cr, int w, int h) {
    // The inset of 5 leaves room for the 7 pixel stroke, whose outer edge lies 1.5 pixels inside
    // the picture. The middle is not filled, so what is under the frame stays visible.
    roundedRect(cr, 5, 5, w - 10, h - 10, 22);
    cairo_set_line_width(cr, 7);
    setColor(cr, hex(0xff6fb1));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, {1, 1, 1});
    cairo_stroke(cr);
    sparkle(cr, w - 12, 12, 10, pal::gold);
  });
  picture(pack, "sprites/miniGames/dressup/main/thingsBar/new.png", 46, 46, [](cairo_t* cr, int w, int h) {
    starPath(cr, w / 2.0, h / 2.0, w * 0.5 - 2, w * 0.4, 12);
    fillVertical(cr, 0, h, hex(0xff6f96), hex(0xff2d5e), 1.0, true);
    cairo_set_line_width(cr, 2);
    setColor(cr, {1, 1, 1});
    cairo_stroke(cr);
    starPath(cr, w / 2.0, h / 2.0, h * 0.34, h * 0.15);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
  });
  picture(pack, "sprites/miniGames/dressup/main/thingsBar/christmasTag.png", 46, 46, [](cairo_t* cr, int w, int h) {
    glossyCircle(cr, w / 2.0, h / 2.0, w / 2.0 - 2, hex(0xe8484f));
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2.0, h * 0.18);
    cairo_line_to(cr, w * 0.74, h * 0.7);
    cairo_line_to(cr, w * 0.26, h * 0.7);
    cairo_close_path(cr);
    setColor(cr, hex(0x3fb56b));
    cairo_fill(cr);
    // The star is drawn after the tree and centred near its tip, which it covers.
    starPath(cr, w / 2.0, h * 0.2, 6, 2.5);
    setColor(cr, pal::lemon);
    cairo_fill(cr);
  });
  picture(pack, "sprites/miniGames/dressup/main/thingsBar/ads.png", 50, 42, [](cairo_t* cr, int w, int h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, 10);
    fillVertical(cr, 0, h, hex(0xffb347), hex(0xff7e2d));
    playMark(cr, w / 2.0 + 1, h / 2.0, h * 0.42, {1, 1, 1});
  });
  picture(pack, "sprites/miniGames/dressup/task/nextBtn.png", 150, 150, roundButton(green, [=](cairo_t* cr, double x, double y, double s) {
            // Two equal marks 0.26s apart read as one "skip forward" sign.
            playMark(cr, x - s * 0.12, y, s * 0.32, white);
            playMark(cr, x + s * 0.14, y, s * 0.32, white);
          }));

  // --- prize screen
  picture(pack, "sprites/miniGames/dressup/prize/heart.png", 90, 82, [](cairo_t* cr, int w, int h) {
    shinyHeart(cr, w / 2.0, h / 2.0, w * 0.92, pal::rose);
  });
  picture(pack, "sprites/miniGames/dressup/prize/heartPhoto.png", 140, 128, [](cairo_t* cr, int w, int h) {
    shinyHeart(cr, w / 2.0, h / 2.0, w * 0.94, pal::rose);
  });
  picture(pack, "sprites/miniGames/dressup/prize/barEmpty.png", 430, 60, [](cairo_t* cr, int w, int h) {
    // The empty and full bars share this outline and picture size, so the full one fits exactly
    // over the empty one. Change both together.
    roundedRect(cr, 2, 4, w - 4, h - 8, (h - 8) / 2.0);
    fillVertical(cr, 0, h, hex(0x8d6aa8), hex(0x6f4c8c));
    roundedRect(cr, 2, 4, w - 4, h - 8, (h - 8) / 2.0);
    cairo_set_line_width(cr, 4);
    setColor(cr, {1, 1, 1}, 0.9);
    cairo_stroke(cr);
  });
  picture(pack, "sprites/miniGames/dressup/prize/barFull.png", 430, 60, [](cairo_t* cr, int w, int h) {
    roundedRect(cr, 2, 4, w - 4, h - 8, (h - 8) / 2.0);
    fillVertical(cr, 0, h, hex(0xff9ccd), hex(0xf0458e));
    // A pale strip from y = 9 to about 25.6 makes the shine. It is painted before the white edge,
    // so the edge stays crisp.
    roundedRect(cr, 14, 9, w - 28, (h - 8) * 0.32, 8);
    setColor(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
    roundedRect(cr, 2, 4, w - 4, h - 8, (h - 8) / 2.0);
    cairo_set_line_width(cr, 4);
    setColor(cr, {1, 1, 1}, 0.9);
    cairo_stroke(cr);
  });
  picture(pack, "sprites/miniGames/dressup/prize/roundNextBtn.png", 150, 150, roundButton(green, [=](cairo_t* cr, double x, double y, double s) {
            arrowRight(cr, x, y, s * 0.55, white);
          }));
}

}  // namespace gen
