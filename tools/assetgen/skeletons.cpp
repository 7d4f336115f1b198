// The small skeletal animations: interstitial curtain, arrow stars, gift box with its ribbon and
// glow, prize decorations, menu hearts, task strip and dream cloud, tag sparkles.
// A part that is not to be seen scales to 0 (it draws nothing); in the setup pose every bone
// rests at its own size.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "frame/assets/asset_manifest.hpp"
#include "tools/assetgen/skeleton_json.hpp"

namespace gen {

namespace {

using Paint = std::function<void(cairo_t*, double w, double h)>;

// A skeleton file and the images in its folder.
struct Skel {
  // Held by reference, so the Pack must outlive this object. It does here: each Skel lives inside
  // a single job.
  Pack& pack;
  std::string jsonPath;  // package path of the .json
  // Collects bones, slots, regions and timelines in memory. Images go to disk as they are painted,
  // but the JSON waits for write().
  SkeletonBuilder b;
  Skel(Pack& p, std::string path, double w, double h) : pack(p), jsonPath(std::move(path)), b(w, h) {}

  // Folder of the JSON with a trailing slash, ready for a file name to be appended:
  // "sprites/menu/skeleton.json" gives "sprites/menu/". A path with no folder gives an empty
  // string, so that the result does not start with a slash.
  std::string folder() const {
    const auto parent = std::filesystem::path(jsonPath).parent_path().string();
    return parent.empty() ? "" : parent + "/";
  }
  // Draws an image and adds it as a region of `slot` (default skin unless given).
  void image(const std::string& slot, const std::string& name, const std::string& imagePath, int w, int h,
             double x, double y, const Paint& paint, const std::string& skin = "default") {
    // The canvas and the region share w and h, so one image pixel is one skeleton unit before any
    // bone scaling.
    Canvas c(w, h);
    paint(c.cr(), w, h);
    pack.png(folder() + imagePath + ".png", c);
    // The region takes the bare imagePath because it is resolved relative to the skeleton's
    // folder, while the PNG above needs the folder and extension added.
    b.region(skin, slot, name, x, y, w, h, imagePath);
  }
  // Call this last: the JSON holds what the builder contains at this moment, so anything added
  // afterwards would be missing from the file.
  void write() { pack.json(jsonPath, b.toJson()); }
};

// Red, green, blue and alpha as two hex digits each. Both are white, so a timeline between them
// changes the opacity and leaves the picture's own colours alone.
const std::string kOpaque = "ffffffff", kClear = "ffffff00";

// The drapes rest off screen: the left one is 520 wide and centred at -1000, so its inner edge is
// at -740, while the 900-wide view starts at -450. Moving it by 780 puts it at -480 to 40. The
// right one mirrors this at -40 to 480, so they overlap by 80 in the middle and still cover both
// sides.
void curtain(Pack& pack) {
  Skel s(pack, "sprites/dlg/7a88b356b2491b8f.json", 900, 1400);
  s.b.bone("root", "", 0, 0);
  s.b.bone("left", "root", -1000, 0);
  s.b.bone("right", "root", 1000, 0);
  s.b.bone("top", "root", 0, 640);
  s.b.bone("heart", "root", 0, 0);
  s.b.slot("curtain_left", "left", "curtain_left");
  s.b.slot("curtain_right", "right", "curtain_right");
  s.b.slot("valance", "top", "valance");
  s.b.slot("heart", "heart", "heart");
  auto drape = [](bool mirror) {
    // Captures mirror by value, because the returned painter is called after the outer lambda and
    // its parameter are gone.
    return [mirror](cairo_t* cr, double w, double h) {
      if (mirror) {
        // Translating by w and then flipping maps x to w - x. The gold trim drawn at w - 30 to w
        // therefore lands at 0 to 30, which is the inner edge of the right-hand drape.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
      }
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
      // Nine evenly spaced stops alternate dark and light, starting and ending dark. The odd ones,
      // 1, 3, 5 and 7, give four light folds across the cloth.
      for (int i = 0; i <= 8; ++i) {
        const Rgb c = (i % 2) ? hex(0xff7fb6) : hex(0xe2478f);
        cairo_pattern_add_color_stop_rgb(p, i / 8.0, c.r, c.g, c.b);
      }
      cairo_set_source(cr, p);
      cairo_fill(cr);
      // The context holds its own reference to the pattern while it is the source, so this
      // releases just the one taken at creation.
      cairo_pattern_destroy(p);
      cairo_rectangle(cr, w - 30, 0, 30, h);
      setColor(cr, hex(0xffd23f));
      cairo_fill(cr);
    };
  };
  s.image("curtain_left", "curtain_left", "curtain/left", 520, 1400, 0, 0, drape(false));
  s.image("curtain_right", "curtain_right", "curtain/right", 520, 1400, 0, 0, drape(true));
  s.image("valance", "valance", "curtain/valance", 1100, 200, 0, 0, [](cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h * 0.6);
    // The scalloped hem runs from right to left, because the path has just come down the right
    // side. Each scallop is 110 pixels wide. Its control points lie at h but the curve reaches
    // 0.6h + 0.75 * 0.4h = 0.9h, or 180 of the 200 pixels, so the hem is not cut off.
    for (int i = 10; i > 0; --i) {
      const double x0 = w * i / 10, x1 = w * (i - 1) / 10;
      cairo_curve_to(cr, x0, h, x1, h, x1, h * 0.6);
    }
    cairo_close_path(cr);
    fillVertical(cr, 0, h, hex(0xc0357a), hex(0xf06aa8));
    cairo_rectangle(cr, 0, 0, w, 22);
    setColor(cr, hex(0xffd23f));
    cairo_fill(cr);
  });
  s.image("heart", "heart", "curtain/heart", 260, 240, 0, 0, [](cairo_t* cr, double w, double h) {
    shinyHeart(cr, w / 2, h / 2, w * 0.9, hex(0xffd23f));
  });
  // open: the drapes meet in the middle; close: they part again
  s.b.translate("open", "left", {{0, 0, 0}, {0.5, 780, 0}});
  s.b.translate("open", "right", {{0, 0, 0}, {0.5, -780, 0}});
  // The heart stays at nothing until 0.4, grows while the drapes finish meeting at 0.5, overshoots
  // to 1.1 and settles at full size by 0.7.
  s.b.scale("open", "heart", {{0, 0, 0}, {0.4, 0, 0}, {0.6, 1.1, 1.1}, {0.7, 1, 1}});
  // Starts from the offset where "open" ends and returns to it, so neither the change of animation
  // nor the loop makes a jump. At 790 the left drape spans -470 to 50, which still covers the edge
  // of the view.
  s.b.translate("idle_open", "left", {{0, 780, 0}, {1, 790, 0}, {2, 780, 0}});
  s.b.translate("idle_open", "right", {{0, -780, 0}, {1, -790, 0}, {2, -780, 0}});
  s.b.scale("idle_open", "heart", {{0, 1, 1}, {1, 1.08, 1.08}, {2, 1, 1}});
  s.b.translate("close", "left", {{0, 780, 0}, {0.5, 0, 0}});
  s.b.translate("close", "right", {{0, -780, 0}, {0.5, 0, 0}});
  // The heart is gone by 0.2, while the drapes are still less than halfway apart.
  s.b.scale("close", "heart", {{0, 1, 1}, {0.2, 0, 0}});
  s.write();
}

void star(cairo_t* cr, double w, double h, Rgb c) {
  starPath(cr, w / 2, h / 2, w / 2 - 2, w / 4.5);
  fillVertical(cr, 0, h, lighter(c, 0.5), c);
}

// Six bones share one star picture, so it is painted once here and the regions in the loop refer
// to it by path.
void arrowStars(Pack& pack) {
  Skel s(pack, "sprites/miniGames/dressup/main/stars_knopki.json", 200, 200);
  s.b.bone("root", "", 0, 0);
  {
    Canvas img(40, 40);
    star(img.cr(), 40, 40, pal::gold);
    pack.png(s.folder() + "stars_knopki/star.png", img);
  }
  const double pos[][2] = {{-60, 50}, {55, 60}, {70, -30}, {-50, -55}, {5, 80}, {-80, -5}};
  for (int i = 0; i < 6; ++i) {
    const std::string bone = "star" + std::to_string(i + 1);
    // The star rests at 0.4 of its offset and the translate timeline adds the other 0.6, since its
    // keys are relative to the setup pose. The first star goes from (-24, 20) by (-36, 30) to end
    // at (-60, 50).
    s.b.bone(bone, "root", pos[i][0] * 0.4, pos[i][1] * 0.4);
    s.b.slot(bone, bone, "star");
    s.b.region("default", bone, "star", 0, 0, 40, 40, "stars_knopki/star");
    // Each star starts 0.05 s after the one before. The last starts at 0.25 and has shrunk away by
    // 0.70, inside the 0.8 s that the animation lasts.
    const double t0 = i * 0.05;
    s.b.scale("animation", bone, {{0, 0, 0}, {t0, 0, 0}, {t0 + 0.2, 1.2, 1.2}, {t0 + 0.45, 0, 0}, {0.8, 0, 0}});
    s.b.translate("animation", bone, {{0, 0, 0}, {t0 + 0.45, pos[i][0] * 0.6, pos[i][1] * 0.6}});
    s.b.rotate("animation", bone, {{0, 0}, {0.8, 180}});
  }
  s.write();
}

void boxBody(cairo_t* cr, double w, double h, Rgb c) {
  roundedRect(cr, 6, 6, w - 12, h - 12, 24);
  fillVertical(cr, 0, h, lighter(c, 0.25), darker(c, 0.05));
  cairo_rectangle(cr, w / 2 - 26, 6, 52, h - 12);
  setColor(cr, hex(0xffe066));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    // The integer division i / 3 splits the hearts into two groups of three, the second shifted by
    // 190. That gives x = 40, 100, 160, 230, 290 and 350, with y switching between 70 and 180.
    heartPath(cr, 40 + (i % 3) * 60.0 + (i / 3) * 190, 70 + (i % 2) * 110.0, 34);
    setColor(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
  }
}

void lidBody(cairo_t* cr, double w, double h, Rgb c) {
  roundedRect(cr, 4, 8, w - 8, h - 12, 24);
  fillVertical(cr, 0, h, lighter(c, 0.45), lighter(c, 0.1));
  // The band is centred like the one on the box, so the two line up. It is 4 pixels wider, which
  // makes the lid's band overhang by 2 on each side.
  cairo_rectangle(cr, w / 2 - 28, 8, 56, h - 12);
  setColor(cr, hex(0xffe066));
  cairo_fill(cr);
}

// giftBox() and ribbon() both walk this list and treat a name as closed unless it is "open",
// "final" or "final_idle". A new animation in which the box is open must also be added to the test
// in both functions. glowCircle() spells the same names out itself.
const std::vector<std::string> kGiftAnims = {"idle_ws", "tap_1", "idle1", "tap_2", "idle2", "open", "final", "final_idle"};

// Body keys of the box and its ribbon per animation: wobble and squash.
void boxMotion(SkeletonBuilder& b, const std::string& bone) {
  // Each motion starts and ends upright at normal size, so one animation can follow another
  // without a jump. The squashes widen the box about as much as they flatten it: 1.15 * 0.85 is
  // roughly 0.98, which reads as soft material and not as a change of size.
  b.rotate("idle_ws", bone, {{0, 0}, {0.5, 3}, {1, 0}, {1.5, -3}, {2, 0}});
  b.scale("tap_1", bone, {{0, 1, 1}, {0.1, 1.15, 0.85}, {0.25, 0.92, 1.1}, {0.4, 1, 1}});
  b.rotate("tap_1", bone, {{0, 0}, {0.1, -8}, {0.25, 8}, {0.4, 0}});
  b.rotate("idle1", bone, {{0, 0}, {0.25, 5}, {0.5, 0}, {0.75, -5}, {1, 0}});
  b.scale("tap_2", bone, {{0, 1, 1}, {0.1, 1.2, 0.8}, {0.25, 0.9, 1.15}, {0.4, 1, 1}});
  b.rotate("tap_2", bone, {{0, 0}, {0.1, 10}, {0.25, -10}, {0.4, 0}});
  b.rotate("idle2", bone, {{0, 0}, {0.15, 7}, {0.3, 0}, {0.45, -7}, {0.6, 0}});
  b.scale("open", bone, {{0, 1, 1}, {0.15, 1.25, 0.75}, {0.35, 1, 1}});
  // A single zero key sets the angle outright. A player that leaves bones without keys where they
  // were could otherwise carry over a tilt from "idle2", which reaches 7 degrees.
  b.rotate("open", bone, {{0, 0}});
  b.rotate("final", bone, {{0, 0}});
  b.scale("final", bone, {{0, 1, 1}, {0.2, 1.05, 0.95}, {0.4, 1, 1}});
  b.rotate("final_idle", bone, {{0, 0}});
  b.scale("final_idle", bone, {{0, 1, 1}, {1, 1.02, 1.02}, {2, 1, 1}});
}

void giftBox(Pack& pack) {
  Skel s(pack, "sprites/miniGames/dressup/prize/animation/gift.json", 800, 800);
  s.b.bone("root", "", 0, 0);
  // The lid hangs from this bone, so it follows the wobble and squash. The things hang from the
  // root through "items" and stay still while the box moves.
  s.b.bone("box", "root", 0, -120);
  // The box picture is 300 high and centred on its bone, so 150 places the middle of the lid on
  // the box's top edge.
  s.b.bone("lid", "box", 0, 150);
  // the things inside are hidden by the closed animations (a timeline scales the setup pose to
  // nothing)
  s.b.bone("items", "root", 0, 250);
  const double sx[3] = {-290, 0, 290};
  // The middle place sits 40 higher than its neighbours. The squares are 270 wide and 290 apart,
  // which leaves a gap of 20 between them.
  for (int i = 0; i < 3; ++i) s.b.bone("place_" + std::to_string(i + 1), "items", sx[i], i == 1 ? 40 : 0);
  // squares behind the things: 2_1 left, 2_2 middle, 2_3 right
  for (int i = 0; i < 3; ++i) {
    const std::string sq = "square_2_" + std::to_string(i + 1);
    s.b.slot(sq, "place_" + std::to_string(i + 1), "square");
    s.b.region("default", sq, "square", 0, 0, 270, 270, "gift/square");
  }
  // thing 1 in the middle, thing 2 right, thing 3 left; the unpainted picture ("item_") lies
  // under the painted one ("slot_"), which the box tints with the thing's colour
  const int place[3] = {2, 3, 1};
  // Slot order is drawing order, so squares, unpainted pictures, painted pictures, box and lid
  // stack from back to front. place[] puts thing 1 on place_2, thing 2 on place_3 and thing 3 on
  // place_1. These slots get no attachment here, so they show nothing until one is set.
  for (int n = 1; n <= 3; ++n) s.b.slot("item_" + std::to_string(n), "place_" + std::to_string(place[n - 1]));
  for (int n = 1; n <= 3; ++n) s.b.slot("slot_" + std::to_string(n), "place_" + std::to_string(place[n - 1]));
  s.b.slot("box", "box", "box");
  s.b.slot("lid", "lid", "lid");
  {
    // One square is painted and shared by the three slots set up above.
    Canvas c(270, 270);
    roundedRect(c.cr(), 8, 8, 254, 254, 40);
    fillVertical(c.cr(), 0, 270, {1, 1, 1}, hex(0xfff0f7));
    roundedRect(c.cr(), 8, 8, 254, 254, 40);
    // The line is centred on the rectangle's edge, so 4 of its 8 pixels fall outside. With the
    // inset of 8, a clear margin of 4 remains around it.
    cairo_set_line_width(c.cr(), 8);
    setColor(c.cr(), hex(0xff8cc4));
    cairo_stroke(c.cr());
    pack.png(s.folder() + "gift/square.png", c);
  }
  // Painted once, for the "pink" skin. The default skin's region below names the same file and
  // repeats its size, so a change of size here has to be made there too.
  s.image("box", "box", "gift/box_pink", 380, 300, 0, 0, [](cairo_t* cr, double w, double h) {
    boxBody(cr, w, h, hex(0xff7fbf));
  }, "pink");
  s.image("lid", "lid", "gift/lid_pink", 420, 110, 0, 0, [](cairo_t* cr, double w, double h) {
    lidBody(cr, w, h, hex(0xff7fbf));
  }, "pink");
  // the default skin wears the same pink pictures
  s.b.region("default", "box", "box", 0, 0, 380, 300, "gift/box_pink");
  s.b.region("default", "lid", "lid", 0, 0, 420, 110, "gift/lid_pink");
  boxMotion(s.b, "box");
  for (const auto& a : kGiftAnims) {
    // In the closed animations the items are scaled away and the lid is put back in place and
    // opaque. This undoes what "open" and the final animations leave behind when the box is shown
    // closed again.
    const bool open = a == "open" || a == "final" || a == "final_idle";
    if (!open) {
      s.b.scale(a, "items", {{0, 0, 0}});
      s.b.translate(a, "lid", {{0, 0, 0}});
      s.b.color(a, "lid", {{0, kOpaque}});
    }
  }
  // The lid hops at the same moment as the box's first tilt: 0.25 s here and 0.15 s in "idle2",
  // where it also jumps higher.
  s.b.translate("idle1", "lid", {{0, 0, 0}, {0.25, 0, 12}, {0.5, 0, 0}});
  s.b.translate("idle2", "lid", {{0, 0, 0}, {0.15, 0, 20}, {0.3, 0, 0}});
  // The lid flies up and right while turning clockwise, and fades from 0.15 to 0.3, so it has
  // vanished by the end of its flight. The items start to grow at 0.2, before it is quite gone.
  s.b.translate("open", "lid", {{0, 0, 0}, {0.3, 60, 420}});
  s.b.rotate("open", "lid", {{0, 0}, {0.3, -35}});
  s.b.color("open", "lid", {{0, kOpaque}, {0.15, kOpaque}, {0.3, kClear}});
  s.b.scale("open", "items", {{0, 0, 0}, {0.2, 0, 0}, {0.45, 1.15, 1.15}, {0.6, 1, 1}});
  // Both later animations hold the lid where "open" left it, clear and moved by (60, 420), so that
  // it does not reappear on the box.
  for (const char* a : {"final", "final_idle"}) {
    s.b.color(a, "lid", {{0, kClear}});
    s.b.translate(a, "lid", {{0, 60, 420}});
  }
  s.b.scale("final", "items", {{0, 1, 1}, {0.2, 1.06, 1.06}, {0.4, 1, 1}});
  s.b.scale("final_idle", "items", {{0, 1, 1}, {1, 1.03, 1.03}, {2, 1, 1}});
  s.write();
}

// A skeleton of its own that copies the gift's "box" bone position and uses the same boxMotion().
// Played in step over the gift, the bow follows the wobble. The "box" bone has no slot here and
// merely carries the bow.
void ribbon(Pack& pack) {
  Skel s(pack, "sprites/miniGames/dressup/prize/animation/lenta.json", 400, 300);
  s.b.bone("root", "", 0, 0);
  s.b.bone("box", "root", 0, -120);
  s.b.bone("bow", "box", 0, 250);
  s.b.slot("bow", "bow", "bow");
  s.image("bow", "bow", "lenta/bow", 300, 180, 0, 0, [](cairo_t* cr, double w, double h) {
    const Rgb c = hex(0xffd23f);
    // side is -1 and then 1, which mirrors one loop and one tail about the middle. Each loop is a
    // single curve that leaves the knot and returns to it.
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(cr);
      cairo_move_to(cr, w / 2, h * 0.55);
      cairo_curve_to(cr, w / 2 + side * w * 0.5, -h * 0.1, w / 2 + side * w * 0.55, h * 0.9, w / 2, h * 0.55);
      fillVertical(cr, 0, h, lighter(c, 0.4), darker(c, 0.1));
      cairo_new_path(cr);
      cairo_move_to(cr, w / 2 + side * 14, h * 0.6);
      cairo_line_to(cr, w / 2 + side * 70, h);
      cairo_line_to(cr, w / 2 + side * 30, h * 0.96);
      cairo_close_path(cr);
      setColor(cr, darker(c, 0.1));
      cairo_fill(cr);
    }
    // The knot is drawn last so that it covers the point where the loops and tails meet.
    circlePath(cr, w / 2, h * 0.55, 26);
    fillVertical(cr, h * 0.4, h * 0.7, lighter(c, 0.5), c);
  });
  boxMotion(s.b, "box");
  for (const auto& a : kGiftAnims) {
    const bool open = a == "open" || a == "final" || a == "final_idle";
    if (!open) {
      s.b.color(a, "bow", {{0, kOpaque}});
      s.b.translate(a, "bow", {{0, 0, 0}});
    }
  }
  // The bow leaves to the left and turns the opposite way from the lid, so the two part in the
  // air. The fade uses the same times as the lid's.
  s.b.translate("open", "bow", {{0, 0, 0}, {0.3, -40, 480}});
  s.b.rotate("open", "bow", {{0, 0}, {0.3, 40}});
  s.b.color("open", "bow", {{0, kOpaque}, {0.15, kOpaque}, {0.3, kClear}});
  for (const char* a : {"final", "final_idle"}) {
    s.b.color(a, "bow", {{0, kClear}});
    s.b.translate(a, "bow", {{0, -40, 480}});
  }
  s.write();
}

void glowCircle(Pack& pack) {
  Skel s(pack, "sprites/miniGames/dressup/prize/animation/krug.json", 700, 700);
  s.b.bone("root", "", 0, 0);
  s.b.bone("glow", "root", 0, 60);
  s.b.bone("rays", "root", 0, 60);
  // Added before the glow, so the rays are drawn behind it.
  s.b.slot("rays", "rays", "rays");
  s.b.slot("glow", "glow", "glow");
  auto glow = [](Rgb c) {
    return [c](cairo_t* cr, double w, double h) {
      circlePath(cr, w / 2, h / 2, w / 2);
      cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
      // Nearly opaque white in the middle, tinted at 40% of the radius and fully clear at the rim,
      // so that the circle shows no hard edge.
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
      cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, 0.55);
      cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    };
  };
  auto rays = [](Rgb c) {
    return [c](cairo_t* cr, double w, double h) {
      for (int i = 0; i < 12; ++i) {
        const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, h / 2);
        cairo_arc(cr, w / 2, h / 2, w / 2, a0, a1);
        cairo_close_path(cr);
      }
      cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
      cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.5);
      cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    };
  };
  // The default skin paints the pictures and the pink skin points at the same files, so each PNG
  // is written once.
  for (const char* skin : {"default", "pink"}) {
    const Rgb c = hex(0xff8cc8);
    if (std::string(skin) == "default") {
      s.image("glow", "glow", "krug/glow_pink", 560, 560, 0, 0, glow(c), skin);
      s.image("rays", "rays", "krug/rays_pink", 700, 700, 0, 0, rays(c), skin);
    } else {
      s.b.region(skin, "glow", "glow", 0, 0, 560, 560, "krug/glow_pink");
      s.b.region(skin, "rays", "rays", 0, 0, 700, 700, "krug/rays_pink");
    }
  }
  s.b.scale("idle_ws", "glow", {{0, 0.9, 0.9}, {1, 1, 1}, {2, 0.9, 0.9}});
  s.b.rotate("idle_ws", "rays", {{0, 0}, {2, -30}});
  for (const char* a : {"tap_1", "tap_2"}) {
    // A tap sends out a burst: the glow grows from 0.6 to 1.5 while it fades away, with the rays
    // hidden throughout.
    s.b.scale(a, "glow", {{0, 0.6, 0.6}, {0.4, 1.5, 1.5}});
    s.b.color(a, "glow", {{0, kOpaque}, {0.4, kClear}});
    s.b.color(a, "rays", {{0, kClear}});
  }
  for (const char* a : {"idle1", "idle2"}) s.b.scale(a, "glow", {{0, 1, 1}, {0.5, 1.05, 1.05}, {1, 1, 1}});
  s.b.scale("open", "glow", {{0, 1, 1}, {0.3, 1.8, 1.8}, {0.6, 1.3, 1.3}});
  s.b.rotate("open", "rays", {{0, 0}, {0.6, -60}});
  s.b.scale("open", "rays", {{0, 1, 1}, {0.6, 1.4, 1.4}});
  // The sizes carry over from one animation to the next: "open" ends with the glow at 1.3 and the
  // rays at 1.4, and "final" brings the glow to 1.25, where "final_idle" begins.
  s.b.scale("final", "glow", {{0, 1.3, 1.3}, {0.4, 1.25, 1.25}});
  s.b.scale("final", "rays", {{0, 1.4, 1.4}});
  s.b.rotate("final", "rays", {{0, 0}, {0.4, -20}});
  s.b.scale("final_idle", "rays", {{0, 1.4, 1.4}});
  s.b.rotate("final_idle", "rays", {{0, 0}, {4, -120}});
  s.b.scale("final_idle", "glow", {{0, 1.25, 1.25}, {1, 1.32, 1.32}, {2, 1.25, 1.25}});
  s.write();
}

// Pieces that start small, pop out from the centre or fall, once.
void confetti(Pack& pack) {
  Skel s(pack, "sprites/miniGames/dressup/prize/animation/gift_2.json", 800, 1300);
  s.b.bone("root", "", 0, 0);
  const Rgb colours[] = {pal::pink, pal::sky, pal::lemon, pal::mint, pal::violet, pal::coral};
  for (int c = 0; c < 6; ++c) {
    Canvas img(26, 16);
    roundedRect(img.cr(), 1, 1, 24, 14, 4);
    setColor(img.cr(), colours[c]);
    cairo_fill(img.cr());
    pack.png(s.folder() + "gift_2/piece" + std::to_string(c) + ".png", img);
  }
  for (int i = 0; i < 36; ++i) {
    // One number per piece supplies its position, drift, duration and direction of spin, so the
    // scatter depends on the index and not on the order in which jobs run.
    const std::uint32_t k = hash32(91, i);
    const std::string bone = "c" + std::to_string(i);
    // The cast matters because k is unsigned: with k % 760 at 100, subtracting 380 directly would
    // wrap to a huge value and not give -280. x runs from -380 to 379 and the start height from
    // 560 to 759.
    const double x = static_cast<double>(k % 760) - 380, y0 = 560 + (k >> 10) % 200;
    s.b.bone(bone, "root", x, y0);
    s.b.slot(bone, bone, "piece");
    s.b.region("default", bone, "piece", 0, 0, 26, 16, "gift_2/piece" + std::to_string(i % 6));
    const double t = 2.0 + (k % 7) * 0.1;
    const double drift = static_cast<double>((k >> 4) % 200) - 100;
    // A fall of 1300 takes the pieces from 560..759 down to -740..-541. It lasts 2.0 to 2.6 s, so
    // they do not land together.
    s.b.translate("animation", bone, {{0, 0, 0}, {t, drift, -1300}});
    // Two full turns, clockwise or not by the lowest bit of k, with a key at the halfway point.
    s.b.rotate("animation", bone, {{0, 0}, {t / 2, 360.0 * (k % 2 ? 1 : -1)}, {t, 720.0 * (k % 2 ? 1 : -1)}});
    // The piece fades over the last 15% of its fall: one that lasts 2.0 s is opaque until 1.7.
    s.b.color("animation", bone, {{0, kOpaque}, {t * 0.85, kOpaque}, {t, kClear}});
  }
  s.write();
}

// Sparks that twinkle once on a flattened ring. `spread` sets the ring's size and half the
// skeleton's width, and `imageName` is relative to the folder of `path`. Two callers that share a
// folder need different image names.
void sparksOnce(Pack& pack, const std::string& path, const std::string& imageName, double spread, int count,
                double duration, Rgb c, int size) {
  Skel s(pack, path, spread * 2, spread * 2);
  s.b.bone("root", "", 0, 0);
  {
    Canvas img(size, size);
    starPath(img.cr(), size / 2.0, size / 2.0, size / 2.0 - 1, size / 7.0, 4, 0);
    fillVertical(img.cr(), 0, size, {1, 1, 1}, c);
    pack.png(s.folder() + imageName + ".png", img);
  }
  for (int i = 0; i < count; ++i) {
    // The spread is part of the hash, so the large and the small ring get different patterns.
    const std::uint32_t k = hash32(57, i, static_cast<std::uint32_t>(spread));
    // Even steps around the circle plus a nudge of up to 0.495 radians, so the ring does not look
    // regular. The radius is 0.55 to 0.94 of the spread, about 182 to 310 for a spread of 330.
    const double a = i * 2 * M_PI / count + (k % 100) / 200.0;
    const double r = spread * (0.55 + (k % 40) / 100.0);
    const std::string bone = "s" + std::to_string(i);
    s.b.bone(bone, "root", std::cos(a) * r, std::sin(a) * r * 0.8);
    s.b.slot(bone, bone, "spark");
    s.b.region("default", bone, "spark", 0, 0, size, size, imageName);
    // The delay is at most 9/25 = 0.36 of the duration and the spark is gone 0.6 later, at 0.96.
    // With 1.6 s the last one ends by 1.536, so no spark is cut off by the end of the animation.
    const double t0 = (k % 10) * duration / 25;
    s.b.scale("animation", bone, {{0, 0, 0}, {t0, 0, 0}, {t0 + duration * 0.3, 1.1, 1.1},
                                  {t0 + duration * 0.6, 0, 0}, {duration, 0, 0}});
    s.b.rotate("animation", bone, {{0, 0}, {duration, 90}});
  }
  s.write();
}

void rainbow(Pack& pack) {
  Skel s(pack, "sprites/miniGames/dressup/prize/final_window.json", 760, 420);
  s.b.bone("root", "", 0, 0);
  s.b.bone("arc", "root", 0, 300);
  s.b.slot("arc", "arc", "arc");
  s.image("arc", "arc", "final_window/rainbow", 760, 400, 0, 0, [](cairo_t* cr, double w, double h) {
    const Rgb bands[] = {hex(0xff8fb3), hex(0xffc27a), hex(0xfff18a), hex(0x9fe6a0), hex(0x8fd0ff), hex(0xc2a3ff)};
    for (int i = 0; i < 6; ++i) {
      cairo_new_path(cr);
      // Centred on the bottom edge, and with cairo's y axis pointing down, the angles from pi to 2
      // pi trace the upper half circle. The radius shrinks from 370 to 200 in steps of 34, the
      // same as the line width, so the bands touch without overlapping.
      cairo_arc(cr, w / 2, h, w / 2 - 10 - i * 34, M_PI, 2 * M_PI);
      cairo_set_line_width(cr, 34);
      setColor(cr, bands[i], 0.85);
      cairo_stroke(cr);
    }
    // Three overlapping white circles on each side form the clouds that hide the ends of the
    // bands.
    for (int side = -1; side <= 1; side += 2) {
      circlePath(cr, w / 2 + side * (w / 2 - 90), h - 30, 48);
      circlePath(cr, w / 2 + side * (w / 2 - 40), h - 20, 40);
      circlePath(cr, w / 2 + side * (w / 2 - 140), h - 16, 36);
      setColor(cr, {1, 1, 1});
      cairo_fill(cr);
    }
  });
  s.b.scale("animation", "arc", {{0, 1, 1}, {1.5, 1.03, 1.03}, {3, 1, 1}});
  // Alpha e6 is 230 of 255, about 0.9, so the rainbow pulses gently and ends as it began.
  s.b.color("animation", "arc", {{0, "ffffffe6"}, {1.5, kOpaque}, {3, "ffffffe6"}});
  s.write();
}

void menuHearts(Pack& pack) {
  Skel s(pack, "sprites/menu/skeleton.json", 720, 1300);
  s.b.bone("root", "", 0, 0);
  const Rgb colours[] = {hex(0xffb6d9), hex(0xffd0e6), hex(0xf7a6cf), hex(0xe8c6ff)};
  for (int c = 0; c < 4; ++c) {
    Canvas img(90, 82);
    shinyHeart(img.cr(), 45, 41, 84, colours[c]);
    pack.png(s.folder() + "menuHearts/heart" + std::to_string(c) + ".png", img);
  }
  for (int i = 0; i < 14; ++i) {
    const std::uint32_t k = hash32(23, i);
    const std::string bone = "h" + std::to_string(i);
    const double x = static_cast<double>(k % 680) - 340;
    const double sc = 0.5 + (k % 5) * 0.15;
    // The hearts wait at -700, below the 1300-high view that ends at -650. Even the largest, at
    // scale 1.1, reaches about 45 above its centre and stays out of sight.
    s.b.bone(bone, "root", x, -700, 0, sc, sc);
    // Alpha b3 is 179 of 255, so the hearts are about 70% opaque.
    s.b.slot(bone, bone, "heart", "ffffffb3");
    s.b.region("default", bone, "heart", 0, 0, 90, 82, "menuHearts/heart" + std::to_string(i % 4));
    const double start = (k % 80) / 10.0;  // seconds into the 8 s loop
    // With start = 2, frac is 0.25: the heart begins 350 up, reaches 1400 at 6 s, drops to 0
    // within a millisecond while out of sight, and is back at 350 at 8 s. Both parts climb at 175
    // units per second, so the loop has no visible seam.
    const double frac = start / 8.0;
    // one rise over the loop, starting part way up so the hearts are spread out
    s.b.translate("animation", bone, {{0, 0, 1400 * frac}, {8 * (1 - frac), 0, 1400}, {8 * (1 - frac) + 0.001, 0, 0},
                                      {8, 0, 1400 * frac}});
    s.b.rotate("animation", bone, {{0, -10}, {2, 10}, {4, -10}, {6, 10}, {8, -10}});
  }
  s.write();
}

void taskStrip(Pack& pack) {
  Skel s(pack, "sprites/miniGames/dressup/task/strip.json", 600, 200);
  s.b.bone("root", "", 0, 0);
  s.b.bone("band", "root", 0, 0);
  s.b.slot("band", "band", "band");
  s.image("band", "band", "strip/band", 580, 180, 0, 0, [](cairo_t* cr, double w, double h) {
    glossyPanel(cr, 6, 6, w - 12, h - 12, 50, hex(0xfff0f8), 8);
    for (int i = 0; i < 8; ++i) {
      heartPath(cr, 40 + i * 72.0, 22, 16);
      setColor(cr, pal::pink, 0.7);
      cairo_fill(cr);
    }
  });
  // Just the width starts from zero, so the band unrolls sideways at full height, overshoots and
  // settles.
  s.b.scale("start", "band", {{0, 0, 1}, {0.35, 1.08, 1}, {0.5, 1, 1}});
  s.b.scale("idle", "band", {{0, 1, 1}, {1, 1.01, 1.02}, {2, 1, 1}});
  s.write();
}

void cloudShape(cairo_t* cr, double w, double h) {
  // a big puffy dream cloud
  const double cx = w / 2, cy = h / 2, rx = w / 2 - 70, ry = h / 2 - 70;
  // The outline is left as the current path without being painted, so the caller can fill or
  // stroke it.
  cairo_new_path(cr);
  const int puffs = 14;
  for (int i = 0; i < puffs; ++i) {
    const double a = i * 2 * M_PI / puffs;
    circlePath(cr, cx + std::cos(a) * rx, cy + std::sin(a) * ry, 70 + (i % 3) * 10);
  }
  // A unit circle stretched to an ellipse fills the middle of the ring of puffs. The scaling is
  // undone before returning, because it would otherwise distort the width of a later stroke. The
  // path itself keeps its stretched shape.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  circlePath(cr, 0, 0, 1);
  cairo_restore(cr);
}

void dreamCloud(Pack& pack, bool mask) {
  // Both versions share the shape, size, bone and timelines, so the mask fits the outline when
  // they play together. Their picture names differ because the files lie in the same folder and
  // the two jobs may run at once.
  const std::string path = mask ? "sprites/miniGames/dressup/task/cloud/dream_cloud2.json"
                                : "sprites/miniGames/dressup/task/cloud/dream_cloud.json";
  Skel s(pack, path, 620, 820);
  s.b.bone("root", "", 0, 0);
  s.b.bone("cloud", "root", 0, 120);
  s.b.slot("cloud", "cloud", "cloud");
  s.image("cloud", "cloud", mask ? "cloud/mask" : "cloud/outline", 620, 820, 0, 0, [mask](cairo_t* cr, double w, double h) {
    cloudShape(cr, w, h);
    if (mask) {
      setColor(cr, {1, 1, 1});
      cairo_fill(cr);
    } else {
      // outline: a white puffy rim with a soft pink edge
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      // Works in a temporary layer, so that the clearing below erases this layer and not what is
      // already on the canvas.
      cairo_push_group(cr);
      cloudShape(cr, w, h);
      setColor(cr, {1, 1, 1});
      cairo_set_line_width(cr, 34);
      cairo_stroke_preserve(cr);
      // Clearing the inside removes the inner half of the 34-pixel stroke and the arcs where puffs
      // cross, which leaves a rim of 17 pixels around the cloud. Popping the group also restores
      // the normal operator.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_fill(cr);
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
      cairo_push_group(cr);
      // The path has to be laid again because the last fill consumed it. This pass leaves 4 pixels
      // of pink on top of the inner part of the white rim.
      cloudShape(cr, w, h);
      setColor(cr, hex(0xf7b6d8));
      cairo_set_line_width(cr, 8);
      cairo_stroke_preserve(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_fill(cr);
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
    }
  });
  s.b.scale("animation", "cloud", {{0, 0.05, 0.05}, {0.6, 1.08, 1.08}, {0.8, 1, 1}});
  s.b.color("animation", "cloud", {{0, kClear}, {0.2, kOpaque}});
  s.write();
}

void cloudEdge(Pack& pack) {
  Skel s(pack, "sprites/miniGames/dressup/task/cloud/left.json", 220, 1300);
  s.b.bone("root", "", 0, 0);
  s.b.bone("edge", "root", 0, 0);
  s.b.slot("edge", "edge", "edge");
  s.image("edge", "edge", "cloud/edge", 200, 1300, 0, 0, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w * 0.35, h);
    // Centres are 100 apart and the radii are 60, 72 and 84, so neighbours overlap and the edge
    // has no gaps. The widest reaches x = 70 + 84 = 154, inside the 200-pixel picture.
    for (int i = 0; i < 13; ++i) circlePath(cr, w * 0.35, 50 + i * 100.0, 60 + (i % 3) * 12);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
  });
  s.b.translate("animation", "edge", {{0, -40, 0}, {0.6, 0, 0}});
  s.write();
}

}  // namespace

// This just registers the jobs; the painting happens when the pack runs them. The lambdas hold the
// pack by reference. Jobs may run in parallel, so no two of them may write the same picture or
// JSON path.
void addSkeletons(Pack& pack) {
  pack.add("curtain", [&pack] { curtain(pack); });
  pack.add("arrow stars", [&pack] { arrowStars(pack); });
  pack.add("gift box", [&pack] { giftBox(pack); });
  pack.add("ribbon", [&pack] { ribbon(pack); });
  pack.add("glow", [&pack] { glowCircle(pack); });
  pack.add("confetti", [&pack] { confetti(pack); });
  pack.add("prize sparks", [&pack] {
    sparksOnce(pack, "sprites/miniGames/dressup/prize/final_window_sparks.json", "final_window_sparks/spark", 330, 18,
               1.6, pal::gold, 56);
  });
  pack.add("rainbow", [&pack] { rainbow(pack); });
  pack.add("menu hearts", [&pack] { menuHearts(pack); });
  pack.add("task strip", [&pack] { taskStrip(pack); });
  pack.add("dream cloud", [&pack] { dreamCloud(pack, false); });
  pack.add("dream cloud mask", [&pack] { dreamCloud(pack, true); });
  pack.add("cloud edge", [&pack] { cloudEdge(pack); });
  pack.add("tag sparks", [&pack] {
    sparksOnce(pack, "sprites/tags/tag_sparks.json", "tag_sparks/spark", 70, 8, 0.5, pal::gold, 28);
  });
  // A single root bone with no slots: a valid file that draws nothing.
  pack.add("empty skeleton", [&pack] {
    SkeletonBuilder b(1, 1);
    b.bone("root", "", 0, 0);
    pack.json("sprites/res/skeleton_fake.json", b.toJson());
  });
}

}  // namespace gen
