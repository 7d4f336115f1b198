// A contact sheet of the package: every picture as a labelled thumbnail, and the girl skeleton
// drawn from its own file in the setup pose.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dressup/catalogue/catalogue.hpp"

#include "frame/assets/asset_manifest.hpp"
#include "tools/assetgen/pack.hpp"

namespace fs = std::filesystem;

namespace gen {

namespace {

// The value of a timeline at time t (linear between keys; before the first key, the first).
double sampleKeys(const nlohmann::json& keys, const char* field, double t, double fallback) {
  // A missing timeline arrives as null and gives the fallback, which callers choose to have no
  // effect: 0 for added values, 1 for scales.
  if (!keys.is_array() || keys.empty()) return fallback;
  double pt = keys[0].value("time", 0.0), pv = keys[0].value(field, fallback);
  if (t <= pt) return pv;
  for (const auto& k : keys) {
    const double kt = k.value("time", 0.0), kv = k.value(field, fallback);
    // Keys must be in ascending time order. By now t is past pt, so the span is positive: with
    // keys 0 at 0 s and 30 at 0.5 s, t = 0.25 gives 15.
    if (t <= kt) return kt > pt ? pv + (kv - pv) * (t - pt) / (kt - pt) : kv;
    pt = kt;
    pv = kv;
  }
  // After the last key its value is held.
  return pv;
}

// What a drawing of a skeleton changes from the file's own look.
struct Dressing {
  // A slot absent from these maps keeps what the file says. An empty name hides the slot, unless
  // pictures also has an entry for it, which is checked first.
  std::map<std::string, std::string> attachments;  // slot -> attachment ("" = empty)
  std::map<std::string, Rgb> tints;                // slot -> colour
  std::map<std::string, std::string> pictures;     // slot -> a picture file shown at the slot's bone
  std::string skin = "default";                    // looked up after the default skin
};

// Draws a skeleton file in its setup pose or in an animation at time t (bone rotations,
// translations and scales, slot colours).
void drawSkeleton(cairo_t* cr, const fs::path& file, double cx, double cy, double scale, const Dressing& d = {},
                  const std::string& animation = "", double t = 0) {
  std::ifstream in(file);
  // Throws if the file cannot be read or is not valid JSON.
  const nlohmann::json j = nlohmann::json::parse(in);
  // An unknown animation name gives null, and the figure is then drawn in its setup pose.
  const nlohmann::json anim = animation.empty() ? nlohmann::json() : j["animations"].value(animation, nlohmann::json());
  std::map<std::string, cairo_matrix_t> world;
  cairo_matrix_t base;
  cairo_matrix_init_translate(&base, cx, cy);
  // Skeleton coordinates have y pointing up and cairo's point down, so the root matrix flips y.
  cairo_matrix_scale(&base, scale, -scale);
  // Each bone's matrix builds on its parent's finished one, so parents must come before their
  // children in the file; world.at throws otherwise.
  for (const auto& b : j["bones"]) {
    const std::string name = b["name"];
    double x = b.value("x", 0.0), y = b.value("y", 0.0), rot = b.value("rotation", 0.0);
    double sx = b.value("scaleX", 1.0), sy = b.value("scaleY", 1.0);
    if (anim.is_object() && anim.contains("bones") && anim["bones"].contains(name)) {
      const auto& tl = anim["bones"][name];
      // Animation values are relative to the setup pose: rotation and translation are added, scale
      // is multiplied.
      rot += sampleKeys(tl.value("rotate", nlohmann::json()), "angle", t, 0.0);
      x += sampleKeys(tl.value("translate", nlohmann::json()), "x", t, 0.0);
      y += sampleKeys(tl.value("translate", nlohmann::json()), "y", t, 0.0);
      sx *= sampleKeys(tl.value("scale", nlohmann::json()), "x", t, 1.0);
      sy *= sampleKeys(tl.value("scale", nlohmann::json()), "y", t, 1.0);
    }
    cairo_matrix_t local;
    // Each call here applies before the ones already made, so a point is scaled, then rotated,
    // then moved. With x = 10, rotation 90 and scaleX 2, the point (1, 0) goes to (2, 0), (0, 2)
    // and finally (10, 2).
    cairo_matrix_init_translate(&local, x, y);
    cairo_matrix_rotate(&local, rot * M_PI / 180);
    cairo_matrix_scale(&local, sx, sy);
    cairo_matrix_t m;
    // The product applies the local matrix first and the parent's after it; a bone without a
    // parent hangs from the base placed at (cx, cy).
    cairo_matrix_multiply(&m, &local, b.contains("parent") ? &world.at(b["parent"].get<std::string>()) : &base);
    world[name] = m;
  }
  // Holds pointers into j, with the default skin first. The lookup below lets later matches
  // overwrite earlier ones, so d.skin wins where both define an attachment. If d.skin is itself
  // "default", it is listed twice with no effect.
  std::vector<const nlohmann::json*> skins;
  for (const std::string& want : {std::string("default"), d.skin})
    for (const auto& s : j["skins"])
      if (s["name"] == want) skins.push_back(&s["attachments"]);
  const fs::path dir = file.parent_path();
  // File order is drawing order, so later slots cover earlier ones.
  for (const auto& s : j["slots"]) {
    const std::string slot = s["name"];
    std::string col = s.value("color", "ffffffff");
    // Colour steps from key to key instead of blending as the bone values do. The tiny tolerance
    // lets a key at exactly t count despite rounding.
    if (anim.is_object() && anim.contains("slots") && anim["slots"].contains(slot) && anim["slots"][slot].contains("color")) {
      // the last colour key at or before t
      for (const auto& k : anim["slots"][slot]["color"])
        if (k.value("time", 0.0) <= t + 1e-9) col = k.value("color", col);
    }
    // Colours are RRGGBB or RRGGBBAA hex: "ff8000cc" gives red 1, green about 0.5, blue 0 and
    // alpha 0.8. Without the last pair the slot is opaque.
    double r = std::stoi(col.substr(0, 2), nullptr, 16) / 255.0, g = std::stoi(col.substr(2, 2), nullptr, 16) / 255.0,
           bl = std::stoi(col.substr(4, 2), nullptr, 16) / 255.0;
    const double alpha = col.size() >= 8 ? std::stoi(col.substr(6, 2), nullptr, 16) / 255.0 : 1.0;
    // A tint replaces the file's red, green and blue but leaves its alpha, so slots that the file
    // fades stay faded.
    if (auto it = d.tints.find(slot); it != d.tints.end()) {
      r = it->second.r;
      g = it->second.g;
      bl = it->second.b;
    }
    std::string att = s.value("attachment", "");
    if (auto it = d.attachments.find(slot); it != d.attachments.end()) att = it->second;
    const nlohmann::json* a = nullptr;
    for (const auto* sk : skins)
      if (!att.empty() && sk->contains(slot) && (*sk)[slot].contains(att)) a = &(*sk)[slot][att];
    std::string png;
    double ax = 0, ay = 0, arot = 0, w = 0, h = 0;
    // A picture override takes precedence over the attachment and sits on the bone with no offset
    // or rotation of its own.
    if (auto it = d.pictures.find(slot); it != d.pictures.end()) {
      png = it->second;
    } else if (a) {
      // The image is found relative to the skeleton's folder, under the attachment's "path" if it
      // has one and under its name otherwise.
      png = (dir / (a->value("path", att) + ".png")).string();
      ax = a->value("x", 0.0);
      ay = a->value("y", 0.0);
      arot = a->value("rotation", 0.0);
      w = a->value("width", 1.0);
      h = a->value("height", 1.0);
    } else {
      continue;
    }
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    // A missing or unreadable image skips just this slot; the error surface still has to be
    // destroyed.
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(img);
      continue;
    }
    // Override pictures have no declared size, so their pixel size is used and the scale below
    // becomes 1.
    if (!a || d.pictures.count(slot)) {
      w = cairo_image_surface_get_width(img);
      h = cairo_image_surface_get_height(img);
    }
    cairo_save(cr);
    // Replaces the context's matrix instead of adding to it, so any transform set by the caller is
    // ignored; placement comes entirely from cx, cy and scale.
    cairo_set_matrix(cr, &world.at(s["bone"].get<std::string>()));
    cairo_translate(cr, ax, ay);
    cairo_rotate(cr, arot * M_PI / 180);
    // Undoes the y flip from the base matrix so the picture stands upright; the next step then
    // centres it on the attachment's origin.
    cairo_scale(cr, 1, -1);
    cairo_translate(cr, -w / 2, -h / 2);
    // Maps image pixels to the declared size: a 50-pixel-wide image with width 100 is drawn at
    // double scale.
    cairo_scale(cr, w / cairo_image_surface_get_width(img), h / cairo_image_surface_get_height(img));
    // slot colour multiplies the picture
    cairo_push_group(cr);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    // Multiplying inside the group keeps the tint off whatever is already on the sheet, and
    // masking with the image confines it to the picture's own coverage.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgb(cr, r, g, bl);
    cairo_mask_surface(cr, img, 0, 0);
    cairo_pop_group_to_source(cr);
    // The slot's alpha fades the tinted result as a whole, after the multiply.
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(img);
  }
}

// The girl's default-skin attachments by slot.
std::map<std::string, std::set<std::string>> girlAttachments(const fs::path& file) {
  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in);
  std::map<std::string, std::set<std::string>> out;
  for (const auto& s : j["skins"])
    if (s["name"] == "default")
      for (const auto& [slot, atts] : s["attachments"].items())
        for (const auto& [name, a] : atts.items()) out[slot].insert(name);
  return out;
}

// Puts a thing on like the girl model: the group's slots are emptied, then every named
// attachment the skeleton holds is shown; the painted slots of the group take the colour.
void wear(Dressing& d, const std::map<std::string, std::set<std::string>>& held, const stThing& thing, Rgb colour) {
  const int slot = static_cast<int>(thing.slot);
  // For slot 8 the catalogue index is offset by 100, so 103 becomes number 3.
  const int number = slot == 8 ? thing.attachmentIndex - 100 : thing.attachmentIndex;
  const auto named = assets::girlNamedAttachments(slot, std::to_string(number));
  // Emptying comes first and covers every named slot, so nothing from an earlier thing remains
  // where the skeleton lacks the new attachment.
  for (const auto& [s, a] : named) d.attachments[s] = "";
  // These two slots also clear body parts that the name list may not mention; the loop below can
  // fill them again if it does.
  if (slot == 12 || slot == 13)
    for (const char* s : {"clothes/body_takeup", "clothes/butt_under_legs_unp", "clothes/butt_top_legs", "clothes/body_long"})
      d.attachments[std::string(s)] = "";
  for (const auto& [s, a] : named) {
    auto it = held.find(s);
    if (it != held.end() && it->second.count(a)) d.attachments[s] = a;
  }
  std::vector<std::string> tinted;
  const std::vector<std::string> top{"clothes/body", "clothes/body_back", "clothes/arm_left1", "clothes/arm_left2",
                                     "clothes/arm_right1", "clothes/arm_right2", "clothes/body_takeup"};
  const std::vector<std::string> bottom{"clothes/butt_top", "clothes/butt", "clothes/leg_left1", "clothes/leg_left2",
                                        "clothes/leg_left2_under", "clothes/leg_right1", "clothes/leg_right2",
                                        "clothes/leg_right2_under", "clothes/arm_left2_top_f", "clothes/butt_under",
                                        "clothes/butt_top_legs"};
  // Slot numbers without a case keep their pictures' own colours.
  switch (slot) {
    case 1: tinted = {"mk_brow_r", "mk_brow_l"}; break;
    case 2: tinted = {"eyelids_1", "eyelids_2", "eyelids_3", "eyelids_4"}; break;
    case 3: tinted = {"shadow_col_1", "shadow_col_2", "shadow_col_3", "shadow_col_4"}; break;
    case 5: tinted = {"mk_eyes", "mk_eyes_pupil"}; break;
    case 7: tinted = {"mk_lip_top", "mk_lip_down"}; break;
    // Case 9 colours the brows too, using the same keys as case 1, so whichever of the two is worn
    // later decides the brow colour.
    case 9: tinted = {"mk_hair_up", "mk_hair_back", "mk_brow_r", "mk_brow_l"}; break;
    case 10: tinted = top; break;
    case 11: tinted = bottom; break;
    case 12:
    case 13:
      tinted = top;
      tinted.insert(tinted.end(), bottom.begin(), bottom.end());
      break;
    case 14:
      tinted = {"clothes/foot_left1", "clothes/foot_left2", "clothes/foot_left1_under", "clothes/foot_right1",
                "clothes/foot_right2", "clothes/foot_right1_under", "clothes/foot_right_top", "clothes/foot_left_top"};
      break;
    default: break;
  }
  // Overwrites tints from earlier calls, which makes the order of wear calls matter.
  for (const auto& s : tinted) d.tints[s] = colour;
}

Rgb colourOf(const stThing& t, int k) {
  if (t.startThingColor != kColourWhite) {
    // Red is in the low byte here, the reverse of hex(): 0x804020 gives red 32/255, green 64/255
    // and blue 128/255.
    const int c = t.startThingColor;  // blue in the high byte
    return {(c & 255) / 255.0, ((c >> 8) & 255) / 255.0, ((c >> 16) & 255) / 255.0};
  }
  // White things would all look alike, so they take one of six soft colours by k, which must not
  // be negative.
  const Rgb soft[] = {hex(0xff9cc8), hex(0x9cd0ff), hex(0xc3a6ff), hex(0x9fe6c0), hex(0xffd47a), hex(0xffab8c)};
  return soft[k % 6];
}

// Dressed looks for the sheet: look k wears the k-th thing of each category it names.
Dressing dressedLook(const std::map<std::string, std::set<std::string>>& held, int k) {
  Dressing d;
  auto pick = [&](WearCategory c, int offset = 0) {
    const auto things = scDressupGetThings(c);
    // The index wraps round the category, which must hold at least one thing: k = 7 with five
    // things picks index 2.
    const stThing& t = things[static_cast<std::size_t>(k + offset) % things.size()];
    wear(d, held, t, colourOf(t, k + offset));
  };
  // Looks cycle through three outfits: separate top and bottom for k = 0, 3, 6, a dress for 1, 4,
  // 7 and a full outfit for 2, 5, 8.
  const int kind = k % 3;
  if (kind == 0) {
    pick(WearCategory::top);
    pick(WearCategory::bottom);
  } else {
    pick(kind == 1 ? WearCategory::dress : WearCategory::full);
  }
  // The offset of 1 shifts both the thing and its soft colour, so white hair or shoes do not get
  // the same colour as white clothes in the same look.
  for (WearCategory c : {WearCategory::shoes, WearCategory::hair, WearCategory::lashes, WearCategory::lashesShad,
                         WearCategory::lip, WearCategory::brow})
    pick(c, 1);
  // Even looks wear glasses and odd ones a bezel, never both; the print appears on every fourth
  // look.
  if (k % 2 == 0) pick(WearCategory::glasses);
  if (k % 2 == 1) pick(WearCategory::bezel);
  pick(WearCategory::earring);
  pick(WearCategory::necklace);
  pick(WearCategory::bracelet);
  if (k % 4 == 0) pick(WearCategory::print);
  return d;
}

}  // namespace

bool writeContactSheet(const std::string& packageDir, const std::string& file, const Fonts& fonts,
                       const std::string& only) {
  std::vector<std::string> pictures;
  // Throws if the package folder does not exist.
  for (const auto& e : fs::recursive_directory_iterator(packageDir)) {
    if (!e.is_regular_file() || e.path().extension() != ".png") continue;
    // Paths relative to the package serve for filtering, sorting and labels alike.
    const std::string rel = fs::relative(e.path(), packageDir).string();
    if (rel.rfind("sprites/res/spMainGirl/", 0) == 0) continue;  // shown as the drawn girl
    // A plain substring test on the relative path, so a folder name or part of a file name works
    // as a filter.
    if (!only.empty() && rel.find(only) == std::string::npos) continue;
    pictures.push_back(rel);
  }
  // Directory iteration has no fixed order; sorting keeps the sheet's layout the same between
  // runs.
  std::sort(pictures.begin(), pictures.end());
  const int cell = 150, label = 26, cols = 16;
  // "girl" draws only the girl skeleton
  if (only == "girl") pictures.clear();
  // The three bands above the thumbnails have zero height when not wanted, which both removes them
  // from the layout and skips their drawing below.
  const int girlW = 640, girlH = (only.empty() || only == "girl") ? 1200 : 0;
  // Rounds up, so 33 pictures take three rows of 16.
  const int rows = static_cast<int>((pictures.size() + cols - 1) / cols);
  const int poseRow = only == "girl" ? 1160 : 0;
  const int giftH = (only.empty() || only == "girl" || only == "gift") ? 300 : 0;
  // With these constants the sheet is 2400 wide. Each thumbnail row takes 176, the cell plus its
  // label.
  const int W = std::max(cols * cell, 2 * girlW), H = girlH + poseRow + giftH + rows * (cell + label) + 20;
  Canvas sheet(W, H);
  cairo_t* cr = sheet.cr();
  // Lays an opaque background first, since a new canvas is transparent.
  cairo_rectangle(cr, 0, 0, W, H);
  setColor(cr, hex(0xf4f1f6));
  cairo_fill(cr);
  const fs::path girl = fs::path(packageDir) / assets::girlSkeletonPath();
  if (girlH > 0 && fs::exists(girl)) {
    const auto held = girlAttachments(girl);
    // the new girl and eleven dressed looks, two rows of six
    for (int i = 0; i < 12; ++i) {
      // Centres the figures in a grid of six by two: x runs 200, 600 up to 2200, and y is 300 or
      // 900.
      const double x = W / 12.0 * (2 * (i % 6) + 1), y = girlH / 4.0 * (2 * (i / 6) + 1);
      // The first figure has an empty Dressing and so shows the file's own look; the other eleven
      // use looks 0 to 10.
      drawSkeleton(cr, girl, x, y, 0.5, i == 0 ? Dressing{} : dressedLook(held, i - 1));
    }
  }
  if (poseRow > 0) {
    // every named animation half size, dressed: the photo poses held and the intro ones, then
    // the group reactions at a moment in their middle
    const auto held = girlAttachments(girl);
    // Each pair is an animation and the time in seconds at which it is frozen; the loop's 24 must
    // match the number of entries.
    const std::pair<const char*, double> anims[] = {
        {"photo_pose_1", 0}, {"photo_pose_2", 0}, {"photo_pose_3", 0}, {"photo_pose_4", 0}, {"photo_pose_5", 0},
        {"photo_pose_6", 0}, {"photo_pose_7", 0}, {"photo_pose_8", 0}, {"head", 0.4}, {"idea", 0.6},
        {"think", 0.6}, {"to_photo_pose_6", 0.2}, {"animation1", 0.25}, {"animation2", 0.6}, {"animation3", 0.45},
        {"animation4", 0.6}, {"animation5", 0.3}, {"animation6", 0.5}, {"animation7", 0.3}, {"animation8", 0.6},
        {"emotion_1", 0.3}, {"emotion_2", 0.6}, {"emotion_3", 0.2}, {"emotion_4", 0.6}};
    for (int i = 0; i < 24; ++i) {
      // Twelve columns of 200 in two rows, whose centres lie 290 and 870 below the girl band.
      const double x = W / 12.0 * (i % 12 + 0.5), y = girlH + poseRow / 4.0 * (2 * (i / 12) + 1);
      drawSkeleton(cr, girl, x, y, 0.5, dressedLook(held, i), anims[i].first, anims[i].second);
      drawText(cr, fonts.regular(), anims[i].first, x, y + poseRow / 4.0 - 12, 14, W / 12.0, pal::ink, pal::ink, 0);
    }
  }
  if (giftH > 0) {
    // the gift box through its animations, the prize things in its slots once it opens
    const fs::path gift = fs::path(packageDir) / "sprites/miniGames/dressup/prize/animation/gift.json";
    const std::pair<const char*, double> frames[] = {{"idle_ws", 0}, {"tap_1", 0.15}, {"idle1", 0.25}, {"tap_2", 0.15},
                                                     {"idle2", 0.15}, {"open", 0.1}, {"open", 0.3}, {"open", 0.6},
                                                     {"final", 0.2}, {"final_idle", 1}};
    Dressing d;
    // Attachments missing from this skin still come from the default one.
    d.skin = "pink";
    const std::string bar = (fs::path(packageDir) / "sprites/miniGames/dressup/main/thingsBar/").string();
    // These go in by slot name and replace whatever the slot holds in every frame; they follow the
    // slot's bone, so the animation moves and scales them.
    d.pictures = {{"slot_1", bar + "dress/2.png"}, {"slot_2", bar + "shoes/3.png"}, {"slot_3", bar + "glasses/1.png"},
                  {"item_2", bar + "shoes/unpainted/3.png"}};
    const double y0 = girlH + poseRow;
    for (int i = 0; i < 10; ++i) {
      const auto& [name, t] = frames[i];
      drawSkeleton(cr, gift, W / 10.0 * (i + 0.5), y0 + giftH * 0.55, 0.28, d, name, t);
      // to_string prints six decimals, so the first four characters turn 0.150000 into "0.15".
      drawText(cr, fonts.regular(), std::string(name) + " " + std::to_string(t).substr(0, 4), W / 10.0 * (i + 0.5), y0 + giftH - 14,
               14, W / 10.0, pal::ink, pal::ink, 0);
    }
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Fills rows from the left below the bands: picture 17 lands in column 1 of row 1, at x = 150
    // and 176 further down.
    const int x = static_cast<int>(i % cols) * cell, y = girlH + poseRow + giftH + static_cast<int>(i / cols) * (cell + label);
    cairo_surface_t* img = cairo_image_surface_create_from_png((fs::path(packageDir) / pictures[i]).string().c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
      // Fits the longer side into 140 pixels but never enlarges: a 300x200 picture is scaled by
      // about 0.47, while a 32x32 icon stays at its own size.
      const double s = std::min(1.0, (cell - 10.0) / std::max(w, h));
      // checker behind, so white and transparent parts show
      roundedRect(cr, x + 3, y + 3, cell - 6, cell - 6, 8);
      setColor(cr, hex(0xd9d2e0));
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, x + (cell - w * s) / 2, y + (cell - h * s) / 2);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    // Runs for failed loads as well; such a picture leaves an empty cell, but its label below
    // still tells which file it was.
    cairo_surface_destroy(img);
    std::string name = pictures[i];
    // Keeps the end of the path, where the file name is; the length is counted in bytes.
    if (name.size() > 30) name = "…" + name.substr(name.size() - 29);
    drawText(cr, fonts.regular(), name, x + cell / 2.0, y + cell + label / 2.0 - 3, 11, cell - 4, pal::ink, pal::ink, 0);
  }
  return sheet.writePng(file);
}

}  // namespace gen
