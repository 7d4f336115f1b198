// The girl skeleton spMainGirl: body, six face skins, every catalogue thing as attachments on the
// slots of its category, the start outfits "ss_1".."ss_6", her animations; the thing icons drawn
// from the same layers; the category icons; the start-girl pictures of the menu.
//
// Layers per category (the names the girl model composes; assets::girlNamedAttachments):
//   top: body, its back (neckline back, the longer back of a high-low hem), lining, hood or back
//     bow, details, sleeves by shape with trims and cuffs;
//   bottom: the skirt, shorts or trousers, its inside behind the legs, an under-skirt and tulle,
//     a top tier, lace or waistband, pockets, side stripes or turn-ups, ankle flares, knee socks
//     and a belt worn over the top ("body_long", which the game never tints);
//   full and dress: the top and bottom layers with "f_", a dress's skirt over the bodice
//     ("butt_top"), sash or belt, overall straps and bib pocket, back bow, flower, gloves, a bag;
//     on some of them the four full-only layers: a sailor collar at the back ("body_back_vorot_unp"),
//     a heart brooch ("body_front_unp_f_98"), a bow at the waist ("butt_unp_top") and a ribbon
//     behind the left forearm ("arm_left2_back_f"). Only a full or dress empties those four, so
//     they stay on over a top or bottom chosen next, as the model means them to;
//   top 0 and bottom 0: a plain white tee and pale shorts, which the model puts on with the
//     other half of a pair that was never chosen;
//   the setup look alone: a lace vest trim, ankle socks and a watch on the layers that a bottom
//     or full empties and none names ("body_under_unp_f_y", "leg_*2_back_unp_f",
//     "arm_left2_unp_24", "arm_left2_top_24"), shown until the girl is first dressed;
//   shoes: shoe, sole, heel, heel tab, laces or bow, boot shaft or ankle strap, the toe over the
//     shaft with its laces or buckle;
//   glasses: frame, arms and lens colour behind the fringe, glints and decorations in front;
//   necklace: the chain on the clothes, the pendant in front; hair: ties on back hair and clips.
// Painted layers are pale so that the game's tint shows; unpainted ones have their own colours.
// Shapes vary with the attachment index, so neighbouring things in the bar differ in outline.
//
// Drawing happens in skeleton units with the y axis up. The girl's origin is her middle: feet at
// y = -510, top of the head at y = +510.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "dressup/catalogue/catalogue.hpp"
#include "frame/assets/asset_manifest.hpp"
#include "tools/assetgen/skeleton_json.hpp"

namespace gen {

namespace {

// The picture helpers draw with the y axis down; these turn hearts upright in girl space.
void heartPathUp(cairo_t* cr, double cx, double cy, double size) {
  // The caller fills or strokes the heart afterwards. That works because cairo_restore brings back
  // the old matrix but does not touch the current path, so the points stay where the flipped
  // matrix put them. The flip has to happen around the heart's own centre, hence translate first
  // and scale second; the other way round would mirror cy as well.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, -1);
  heartPath(cr, 0, 0, size);
  cairo_restore(cr);
}

void shinyHeartUp(cairo_t* cr, double cx, double cy, double size, Rgb c) {
  // Works like heartPathUp, but shinyHeart paints the heart itself, so the flip also turns its
  // shading over. The save and restore pair keeps the mirrored matrix from leaking into whatever
  // the layer draws next.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, -1);
  shinyHeart(cr, 0, 0, size, c);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- rig

struct BoneDef {
  // The parent is named rather than indexed and is looked up with boneDef. The root has an empty
  // parent, and addGirl tests for that before it looks one up.
  const char* name;
  const char* parent;
  // These are absolute positions, the same space in which the layers are drawn. addGirl turns them
  // into offsets from the parent: forearm_left at (-113, 10) under arm_left at (-95, 145) becomes
  // (-18, -135). Moving a bone here therefore shifts the joint without moving any drawing, since
  // writeLayer subtracts the same position from the picture's centre.
  double wx, wy;  // world position in the setup pose
};

// Parents stand before their children, and addGirl hands the bones over in this order. The left
// side has negative x. A bone's position is the pivot its pictures turn around, so the elbow at y
// = 10 and the knee at y = -290 have to stay inside the overlap of the two limb capsules drawn in
// bodyLayers.
const BoneDef kBones[] = {
    {"root", "", 0, 0},
    {"hip", "root", 0, -70},
    {"torso", "hip", 0, -70},
    {"neck", "torso", 0, 190},
    {"head", "neck", 0, 205},
    {"hair_back", "head", 0, 420},
    {"arm_left", "torso", -95, 145},
    {"forearm_left", "arm_left", -113, 10},
    {"hand_left", "forearm_left", -121, -110},
    {"arm_right", "torso", 95, 145},
    {"forearm_right", "arm_right", 113, 10},
    {"hand_right", "forearm_right", 121, -110},
    {"leg_left", "hip", -45, -100},
    {"shin_left", "leg_left", -47, -290},
    {"foot_left", "shin_left", -50, -470},
    {"leg_right", "hip", 45, -100},
    {"shin_right", "leg_right", 47, -290},
    {"foot_right", "shin_right", 50, -470},
};

// Looks a bone up by name with a plain scan, which is enough for so short a table. An unknown name
// throws, so a misspelt bone in slotOrder stops the job that writes a picture on it instead of
// placing that picture at a wrong spot.
const BoneDef& boneDef(const std::string& name) {
  for (const auto& b : kBones)
    if (name == b.name) return b;
  throw std::runtime_error("no bone " + name);
}

// The position of a SlotDef in the vector is its depth, so the struct itself carries no order
// field.
struct SlotDef {
  std::string name, bone;
};

// Draw order, back to front.
std::vector<SlotDef> slotOrder() {
  // The order of the calls below is the whole depth rule of the girl: a later slot covers an
  // earlier one. Both the skeleton's slots and every composed picture (icons, badges, start girls)
  // read it, through addGirl and inDrawOrder. A new slot must be entered here before a layer may
  // use it, as boneOfSlot throws for a slot it cannot find.
  std::vector<SlotDef> s;
  auto add = [&](const std::string& n, const std::string& b) { s.push_back({n, b}); };
  auto c = [&](const std::string& n, const std::string& b) { s.push_back({"clothes/" + n, b}); };
  // Back hair comes first and so lies behind everything, the body included. Its ties follow at
  // once, which puts them over the tails but still behind the shoulders.
  add("mk_hair_back", "hair_back");
  add("mk_hair_back_unp", "hair_back");
  c("body_back_back_unp", "torso");
  c("body_back", "torso");
  c("body_back_unp", "torso");
  c("body_back_top_unp_f", "torso");
  c("body_back_vorot_unp", "torso");
  c("arm_left2_back_f", "forearm_left");
  // the insides of skirts show behind the legs
  c("legs_under_unp_f", "hip");
  c("butt_under_legs_unp", "hip");
  // The leg skin is drawn after the skirt linings and before the leg clothes. That gives the
  // sandwich a skirt needs: the lining shows between and behind the legs, while the skirt front,
  // much further down this list, covers them.
  for (const char* side : {"left", "right"}) {
    const std::string S = side;
    add("skin_leg_" + S + "1", "leg_" + S);
    add("skin_leg_" + S + "2", "shin_" + S);
    add("skin_foot_" + S, "foot_" + S);
  }
  // In spite of "back" in the name, these two slots come after the leg and foot skin, so what is
  // put on them shows in front of the bare leg. The shoe slots below still cover it.
  c("leg_left2_back_unp_f", "shin_left");
  c("leg_right2_back_unp_f", "shin_right");
  // The leg slots are split into several loops over the two sides instead of one. All the
  // under-layers of both legs are then below the main layers of either leg, so a wide ankle flare
  // on one leg cannot cover the trouser leg of the other.
  for (const char* side : {"left", "right"}) {
    const std::string S = side;
    c("leg_" + S + "2_under", "shin_" + S);
    c("leg_" + S + "2_under_unp", "shin_" + S);
    c("foot_" + S + "1_under", "foot_" + S);
    c("foot_" + S + "1_under_unp", "foot_" + S);
    c("foot_" + S + "1_unp_back", "foot_" + S);
  }
  for (const char* side : {"left", "right"}) {
    const std::string S = side;
    c("leg_" + S + "2", "shin_" + S);
    c("leg_" + S + "2_unp", "shin_" + S);
    c("leg_" + S + "2_unp_f", "shin_" + S);
  }
  // Shoes come after the lower trouser legs, so a boot shaft lies over the trousers. The shaft
  // slot "foot_*2" hangs on the shin bone and not on the foot, because it has to turn with the
  // lower leg.
  for (const char* side : {"left", "right"}) {
    const std::string S = side;
    c("foot_" + S + "1", "foot_" + S);
    c("foot_" + S + "1_unp", "foot_" + S);
    c("foot_" + S + "2", "shin_" + S);
    c("foot_" + S + "_top", "foot_" + S);
    c("foot_" + S + "_top_unp", "foot_" + S);
    c("foot_" + S + "1_top_unp", "foot_" + S);
  }
  // The thigh parts come after the shin and shoe slots, so the upper trouser leg overlaps the
  // lower one at the knee.
  for (const char* side : {"left", "right"}) {
    const std::string S = side;
    c("leg_" + S + "1", "leg_" + S);
    c("leg_" + S + "1_unp", "leg_" + S);
    c("leg_" + S + "1_top_unp_f", "leg_" + S);
  }
  // The torso skin is drawn after the legs and their clothes, which hides the round tops of the
  // thighs under the hips. The hip slots that follow then cover the trouser tops in the same way.
  add("body", "torso");
  c("body_takeup", "torso");
  c("body_under_unp_f_y", "torso");
  c("butt_under", "hip");
  c("butt_under_unp", "hip");
  c("butt", "hip");
  c("butt_unp", "hip");
  c("butt_top_legs", "hip");
  // The top lies over the bottom's waist because the "body" slots follow the "butt" slots. The
  // slot "butt_top" comes later still; a dress puts its skirt there to reverse that overlap.
  c("body", "torso");
  c("body_unp", "torso");
  c("body_long", "torso");  // a bottom's belt, worn over the top
  c("body_unp_f_y", "torso");
  c("body_unp_f_b", "torso");
  c("body_front_unp_f_98", "torso");
  c("butt_top", "hip");
  c("butt_takeup_unp", "hip");
  c("butt_unp_top", "hip");
  add("print", "torso");
  add("necklace", "torso");
  // Inside one arm the order is upper skin, upper sleeve, forearm skin, hand, lower sleeve. The
  // bare forearm therefore comes out over the end of a short sleeve, while a long sleeve or cuff
  // covers the wrist. Both arms come after the torso slots, so arms and sleeves pass in front of
  // the top.
  for (const char* side : {"left", "right"}) {
    const std::string S = side;
    add("skin_arm_" + S + "1", "arm_" + S);
    c("arm_" + S + "1", "arm_" + S);
    c("arm_" + S + "1_unp", "arm_" + S);
    add("skin_arm_" + S + "2", "forearm_" + S);
    add("skin_hand_" + S, "hand_" + S);
    c("arm_" + S + "2", "forearm_" + S);
    c("arm_" + S + "2_unp", "forearm_" + S);
    // These four slots exist for the left arm alone: the handbag with its clasp, and the watch
    // face and strap. The loop cannot add them for the right side, so a layer that names a
    // right-hand version of them would find no slot.
    if (S == "left") {
      c("arm_left2_top_f", "forearm_left");
      c("arm_left2_top_unp_f", "forearm_left");
      c("arm_left2_unp_24", "forearm_left");
      c("arm_left2_top_24", "forearm_left");
    }
    c("arm_" + S + "3_unp_f", "forearm_" + S);
    add("bracelet_" + S, "forearm_" + S);
  }
  // Ears and earrings come before the face, so the edge of the head covers the inner part of the
  // ear. Earrings must therefore hang far enough out, near x = 152, to stay visible beside a head
  // that is 150 wide to each side.
  add("ear_l_1", "head");
  add("ear_r_1", "head");
  add("earring_left", "head");
  add("earring_right", "head");
  add("mk_head", "head");
  for (int i = 1; i <= 4; ++i) add("shadow_col_" + std::to_string(i), "head");
  for (int i = 1; i <= 4; ++i) add("shadow_col_unp_" + std::to_string(i), "head");
  // The untinted white of the eye lies lowest, then the iris and pupil that the game tints, then
  // the untinted glint. This order lets eyeLayers split one eye into pictures of which only the
  // middle two take a colour.
  add("mk_eyes_unp", "head");
  add("mk_eyes", "head");
  add("mk_eyes_pupil", "head");
  add("mk_eyes_pupil_unp", "head");
  for (int i = 1; i <= 4; ++i) add("eyelids_" + std::to_string(i), "head");
  for (int i = 1; i <= 4; ++i) add("eyelids_" + std::to_string(i) + "_unp", "head");
  add("mk_brow_l", "head");
  add("mk_brow_r", "head");
  add("mk_brow_l_unp", "head");
  add("mk_brow_r_unp", "head");
  add("mk_lip_top", "head");
  add("mk_lip_down", "head");
  add("mk_dec_lip_top", "head");
  add("mk_dec_lip_down", "head");
  // The pendant slot hangs on the torso but stands among the head slots, so it moves with the
  // chest and is still drawn over the face. The fringe and the glasses, which follow, can cover
  // it.
  add("necklace_front", "torso");
  // The glasses are split around the front hair: the arms and lens colour go before "mk_hair_up"
  // and the frame after it. The fringe thus falls between lens and frame.
  add("glasses_dop_back_1", "head");
  add("glasses_dop_back_2", "head");
  add("mk_hair_up", "head");
  add("mk_hair_up_unp", "head");
  add("bezel", "head");
  add("glasses", "head");
  add("glasses_dop_front_1", "head");
  add("glasses_dop_front_2", "head");
  return s;
}

// Returns the bone name for a slot and throws for an unknown one. writeLayer goes through here, so
// a layer on an unlisted slot fails loudly when its picture is written. inDrawOrder would merely
// leave the same layer out.
std::string boneOfSlot(const std::vector<SlotDef>& order, const std::string& slot) {
  for (const auto& s : order)
    if (s.name == slot) return s.bone;
  throw std::runtime_error("no slot " + slot);
}

// ---------------------------------------------------------------- layers

struct Box {
  // With y up, y1 is the top edge and (x0, y1) becomes the picture's upper left corner in render.
  double x0, y0, x1, y1;  // world, y up
};

// One picture of one slot. Layers are cheap descriptions: building them draws nothing, and render
// calls `paint` when the pixels are needed. The box is the size of the canvas, so whatever `paint`
// draws outside it is lost; leave room for rims, which reach beyond the path by half their width.
// Closures must hold copies of what they use, because they run after the function that made them
// has returned.
struct Layer {
  std::string slot, att;
  bool painted = true;  // takes the slot's tint
  Box box;
  std::function<void(cairo_t*)> paint;  // draws in world units, y up
};

// Light neutral for layers the game tints.
const Rgb kLight = {0.98, 0.97, 0.99};

// Any seed is allowed because the index wraps at 10. Callers shift the seed by different amounts
// before asking, so that the details and the main colour of one thing are picked from different
// bits of the same hash.
Rgb pastel(std::uint32_t k) {
  const Rgb c[] = {hex(0xff8fc0), hex(0x8fc8ff), hex(0xb69cff), hex(0x8fe0b8), hex(0xffd166),
                   hex(0xff9f80), hex(0x6fd6e0), hex(0xf2a7ff), hex(0xa8e06a), hex(0xff6f91)};
  return c[k % 10];
}

// Adds the outline of a limb with round ends of radius r0 and r1. The axes are moved to the first
// point and turned so that x runs along the limb; the first arc is then the half circle facing
// back, the second the half facing forward at distance len, and cairo joins them with straight
// sides. The new sub-path keeps an earlier shape in the same path from being joined to this one by
// a line.
void capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double r0, double r1) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double a = std::atan2(dy, dx);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, a);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, r0, M_PI / 2, 3 * M_PI / 2);
  cairo_arc(cr, len, 0, r1, -M_PI / 2, M_PI / 2);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// A unit circle stretched by the scale. The matrix is restored before anyone strokes the path, so
// the rim keeps an even width instead of being squashed with the ellipse. Neither radius may be
// zero, as cairo refuses a scale that cannot be inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Fills the current path with a soft top-lit gradient of c and a darker rim.
void softFill(cairo_t* cr, Rgb c, double top, double bottom, double rim = 3) {
  // `top` and `bottom` are the world heights where the gradient starts and ends; beyond them the
  // end colours simply continue, so they need not match the shape exactly. The current path is
  // used up: it is empty on return, and a caller that wants to draw on the same shape must build
  // it again, as clothPart does.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  const Rgb hi = lighter(c, 0.25), lo = darker(c, 0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern since cairo_set_source, so it may be
  // dropped here while it is still the source.
  cairo_pattern_destroy(p);
  // The rim is centred on the edge, so a rim of 3 reaches 1.5 units outside the path and covers
  // 1.5 inside. A rim of 0 skips the stroke, which outlinedFill and the skirt linings rely on.
  if (rim > 0) {
    cairo_set_line_width(cr, rim);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, darker(c, 0.28));
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

// Fills the current path with an outline only on its outside (overlapping parts merge).
void outlinedFill(cairo_t* cr, Rgb c, double top, double bottom, double rim = 3) {
  // The stroke is drawn at twice the wanted width and the fill then covers its inner half: rim 3
  // gives a stroke of 6, of which 3 stay visible. Where two sub-paths overlap, such as the head of
  // hair and a ponytail, the strokes inside the other shape are covered too, so the parts look
  // like one piece. softFill gets rim 0, since its own rim would draw those inner lines again.
  cairo_set_line_width(cr, rim * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, darker(c, 0.28));
  cairo_stroke_preserve(cr);
  softFill(cr, c, top, bottom, 0);
}

// Pattern lines clipped to the current path (kept), in a shade of c.
void pattern(cairo_t* cr, int kind, Rgb c, Box b) {
  // Kind 0 returns before anything is touched, so the path is still in place afterwards; the other
  // kinds end with an empty path.
  if (kind == 0) return;
  cairo_save(cr);
  cairo_clip_preserve(cr);
  const Rgb d = darker(c, 0.16);
  setColor(cr, d, 0.9);
  if (kind == 1) {  // stripes
    cairo_set_line_width(cr, 10);
    for (double y = b.y0; y < b.y1; y += 34) {
      cairo_move_to(cr, b.x0, y);
      cairo_line_to(cr, b.x1, y);
    }
    cairo_stroke(cr);
  } else if (kind == 2) {  // dots
    for (double y = b.y0 + 10; y < b.y1; y += 32)
      for (double x = b.x0 + 10 + (static_cast<int>((y - b.y0) / 32) % 2) * 16; x < b.x1; x += 32)
        circlePath(cr, x, y, 6);
    cairo_fill(cr);
  } else if (kind == 3) {  // checks
    for (double y = b.y0; y < b.y1; y += 40)
      for (double x = b.x0 + (static_cast<int>((y - b.y0) / 40) % 2) * 20; x < b.x1; x += 40) cairo_rectangle(cr, x, y, 20, 20);
    setColor(cr, d, 0.55);
    cairo_fill(cr);
  } else if (kind == 4) {  // little hearts
    for (double y = b.y0 + 12; y < b.y1; y += 44)
      for (double x = b.x0 + 12 + (static_cast<int>((y - b.y0) / 44) % 2) * 22; x < b.x1; x += 44)
        heartPathUp(cr, x, y, 16);
    cairo_fill(cr);
  } else {  // stars
    for (double y = b.y0 + 14; y < b.y1; y += 48)
      for (double x = b.x0 + 14 + (static_cast<int>((y - b.y0) / 48) % 2) * 24; x < b.x1; x += 48)
        starPath(cr, x, y, 10, 4, 5, M_PI / 2);
    cairo_fill(cr);
  }
  // Restoring is what removes the clip. Without it all later drawing on this canvas would stay
  // confined to this one shape.
  cairo_restore(cr);
  cairo_new_path(cr);
}

// rx and ry are half sizes: around(0, 60, 50, 50) spans -50 to 50 across and 10 to 110 in height.
Box around(double cx, double cy, double rx, double ry) { return {cx - rx, cy - ry, cx + rx, cy + ry}; }

// ---------------------------------------------------------------- body and face skins

struct SkinLook {
  Rgb skin, blush;
};

SkinLook skinLook(int face) {
  // Faces count from 1, and larger numbers wrap around, so 7 would give the first tone again. A
  // face below 1 would index before the start of the table and must not be passed. The blush is
  // the same for all tones.
  const Rgb tones[6] = {hex(0xffe2cf), hex(0xf6cfae), hex(0xffe8dc), hex(0xe8b894), hex(0xc98f6a), hex(0xfff0e6)};
  return {tones[(face - 1) % 6], hex(0xff9fb4)};
}

// Builds the whole bare girl as layers for one face. The attachment name is the slot name plus the
// suffix. The vector's own order does not set the depth, since the slots do that, so parts may be
// listed in any convenient order. The skin colour is copied into the closures, which outlive L.
std::vector<Layer> bodyLayers(int face, const std::string& suffix) {
  const SkinLook L = skinLook(face);
  const Rgb s = L.skin;
  std::vector<Layer> out;
  auto add = [&](const std::string& slot, Box b, std::function<void(cairo_t*)> p) {
    out.push_back({slot, slot + suffix, true, b, std::move(p)});
  };
  add("body", {-110, -140, 110, 240}, [s](cairo_t* cr) {
    // The neck is painted first so that the shoulders, drawn after it into the same picture, cover
    // its lower end.
    roundedRect(cr, -28, 140, 56, 90, 20);  // neck
    softFill(cr, s, 230, 140);
    // One closed outline, run from the left shoulder across to the right, down the right side and
    // back up the left. The left half repeats the right half's numbers with the sign changed:
    // waist at 62, hip at 80. A change on one side needs the same change on the other.
    cairo_move_to(cr, -92, 160);
    cairo_curve_to(cr, -60, 176, 60, 176, 92, 160);
    cairo_curve_to(cr, 100, 90, 64, 40, 62, -20);
    cairo_curve_to(cr, 62, -60, 84, -80, 80, -105);
    cairo_curve_to(cr, 60, -125, 20, -130, 0, -122);
    cairo_curve_to(cr, -20, -130, -60, -125, -80, -105);
    cairo_curve_to(cr, -84, -80, -62, -60, -62, -20);
    cairo_curve_to(cr, -64, 40, -100, 90, -92, 160);
    cairo_close_path(cr);
    softFill(cr, s, 200, -130);
  });
  // Both sides come from one drawing with x multiplied by side, -1 for left and 1 for right. The
  // boxes multiply by a floating literal such as 95.0 on purpose: inside braces C++ does not allow
  // a variable int to turn into a double.
  for (int side = -1; side <= 1; side += 2) {
    const std::string S = side < 0 ? "left" : "right";
    add("skin_arm_" + S + "1", {side * 95.0 - 40, -5, side * 95.0 + 40, 185}, [s, side](cairo_t* cr) {
      // The upper arm ends at (113, 10) with radius 21 and the forearm below starts at (113, 15)
      // with the same radius. The round ends overlap around the elbow bone at (113, 10), so no gap
      // opens when an animation bends the arm.
      capsule(cr, side * 95, 150, side * 113, 10, 25, 21);
      softFill(cr, s, 170, 0);
    });
    add("skin_arm_" + S + "2", {side * 117.0 - 35, -130, side * 117.0 + 35, 40}, [s, side](cairo_t* cr) {
      capsule(cr, side * 113, 15, side * 121, -105, 21, 18);
      softFill(cr, s, 30, -120);
    });
    add("skin_hand_" + S, {side * 122.0 - 35, -185, side * 122.0 + 35, -95}, [s, side](cairo_t* cr) {
      ellipse(cr, side * 123, -138, 23, 32);
      softFill(cr, s, -105, -170);
    });
    add("skin_leg_" + S + "1", {side * 46.0 - 45, -310, side * 46.0 + 45, -70}, [s, side](cairo_t* cr) {
      // The thigh ends at y = -292 and the lower leg starts at -288, either side of the knee bone
      // at -290, with radii 28 and 27. As with the elbow, the overlap hides the joint while the
      // leg bends.
      capsule(cr, side * 44, -95, side * 47, -292, 36, 28);
      softFill(cr, s, -70, -310);
    });
    add("skin_leg_" + S + "2", {side * 48.0 - 40, -490, side * 48.0 + 40, -265}, [s, side](cairo_t* cr) {
      capsule(cr, side * 47, -288, side * 50, -472, 27, 20);
      softFill(cr, s, -270, -480);
    });
    add("skin_foot_" + S, {side * 55.0 - 45, -515, side * 55.0 + 45, -460}, [s, side](cairo_t* cr) {
      ellipse(cr, side * 55, -490, 34, 19);
      softFill(cr, s, -470, -510);
    });
  }
  // head with ears, cheeks, nose and a small smile
  add("mk_head", {-170, 180, 170, 520}, [L](cairo_t* cr) {
    ellipse(cr, 0, 352, 150, 160);
    softFill(cr, L.skin, 510, 190);
    // Both cheeks are collected in one path and filled once at 45 percent, so the skin shows
    // through. softFill has emptied the path before, otherwise the head outline would be filled
    // with blush as well.
    ellipse(cr, -88, 282, 30, 18);
    ellipse(cr, 88, 282, 30, 18);
    setColor(cr, L.blush, 0.45);
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y up, angles between pi and two pi lie below the centre, so this arc is the underside
    // of a small circle and reads as the tip of a nose.
    cairo_arc(cr, 0, 292, 9, M_PI * 1.1, M_PI * 1.9);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, darker(L.skin, 0.3));
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The negative arc runs clockwise from -0.5 to about -2.64 radians, through the lowest point
    // at y = 240, which makes the corners of the mouth turn up. Line width and round caps are
    // still those set for the nose. The lip layers lie over this smile at the same height.
    cairo_arc_negative(cr, 0, 262, 22, -0.5, -M_PI + 0.5);
    setColor(cr, hex(0xc0506a));
    cairo_stroke(cr);
  });
  for (int side = -1; side <= 1; side += 2) {
    add(side < 0 ? "ear_l_1" : "ear_r_1", {side * 150.0 - 30, 290, side * 150.0 + 30, 390}, [L, side](cairo_t* cr) {
      ellipse(cr, side * 148, 338, 22, 36);
      softFill(cr, L.skin, 380, 300);
    });
  }
  return out;
}

// ---------------------------------------------------------------- clothes shapes

struct ThingInfo {
  // Everything the drawing functions need to know of a thing, taken once from the catalogue by
  // infoOf or filled in by hand for the start outfits and the preset lips.
  int category = 0;
  // Shapes and the seed are derived from the index, while names use `text`. The two differ for
  // lips that are not painted.
  int index = 0;        // attachment index as the catalogue gives it
  int number = 0;       // number in attachment names (lip numbers above 100 lose 100)
  std::string text;     // the number as text, or "ss_k"
  bool painted = true;  // the main layers take the game's tint
  Rgb own;              // own colour for untinted layers
  // One hash serves many choices. Each user shifts or divides it in its own way, so changing how
  // the seed is made redraws the whole catalogue.
  std::uint32_t k = 0;  // variant seed
};

// Painted things use a near-white because tintImage multiplies: 0.98 times the tint leaves the
// chosen colour almost unchanged, whereas a strong base colour would darken and shift it.
Rgb baseOf(const ThingInfo& t) { return t.painted ? kLight : t.own; }
// Colour of small parts in their own colours (buttons, bows, trims): a pastel that differs
// from the thing's own colour.
Rgb detailOf(const ThingInfo& t) { return t.painted ? pastel(t.k >> 3) : lighter(t.own, 0.6); }
// A soft lining shade for the insides of clothes.
Rgb liningOf(const ThingInfo& t) { return t.painted ? hex(0xe9dde8) : darker(t.own, 0.18); }

std::string clothes(const std::string& slot) { return "clothes/" + slot; }

// A row of little round scallops along a line (lace, ruffles).
void scallops(cairo_t* cr, double x0, double x1, double y, double r) {
  // Spaces the circles by about 1.6 radii, less than their diameter, so neighbours overlap and
  // form an unbroken edge. For the lace of a bell sleeve the width is 88 and r is 7: 88 / 11.2 is
  // cut to 7, which gives 8 circles 12.6 apart. Both ends get a circle, and very short lines still
  // get three. The circles are only added to the path; fillLace paints them.
  const int n = std::max(2, static_cast<int>((x1 - x0) / (r * 1.6)));
  for (int i = 0; i <= n; ++i) circlePath(cr, x0 + (x1 - x0) * i / n, y, r);
}

// Uses up the path. The thin stroke follows each circle separately, so the outlines inside the
// overlaps remain and give the lace its texture.
void fillLace(cairo_t* cr, Rgb c = {1, 1, 1}) {
  setColor(cr, c, 0.96);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColor(cr, darker(c, 0.15));
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- tops

struct TopStyle {
  // The defaults matter: the start outfits and the basic tee set a few fields and take the rest
  // from here, while topStyleOf sets all of them.
  int sleeves = 2;      // 0 straps, 1 puff, 2 short, 3 long, 4 bell
  double hem = -40;     // y of the front hem
  int hemKind = 0;      // 0 straight, 1 peplum, 2 tunic, 3 high-low (longer at the back)
  int neck = 0;         // 0 round, 1 v, 2 collar, 3 turtle, 4 square
  int patternKind = 0;
  int detail = 0;       // 0 none, 1 buttons, 2 bow, 3 heart, 4 pocket
  int back = 0;         // 0 none, 1 hood, 2 back bow
};

// Derives a style from the index with different divisors, so that neighbours differ in several
// features at once. Index 7 gives short sleeves (7 % 5 = 2), a straight hem ((1 + 7) % 4 = 0) at
// -30 - 22 = -52, a square neck ((7 + 2) % 5 = 4) and a bow ((21 + 1) % 5 = 2). The pattern alone
// comes from the seed.
TopStyle topStyleOf(int i, std::uint32_t k) {
  TopStyle st;
  st.sleeves = i % 5;
  st.hemKind = (i / 5 + i) % 4;
  st.hem = st.hemKind == 2 ? -120 : st.hemKind == 1 ? -35 : -30.0 - (i % 3) * 22;
  st.neck = (i + i / 3) % 5;
  st.patternKind = static_cast<int>((k >> 7) % 6);
  st.detail = (i * 3 + 1) % 5;
  // A hood needs long sleeves and is ruled out by a turtle neck, which stands where the hood would
  // lie. The bow at the back is considered only when there is no hood. Index 3 has long sleeves
  // and a square neck and so gets a hood.
  st.back = st.sleeves == 3 && st.neck != 3 ? 1 : (i % 7 == 2 ? 2 : 0);
  return st;
}

// Outlines the front of a top, clockwise from the left shoulder. Each neck branch starts there and
// has to end short of the right shoulder, since the common part goes on from that side. `flare`
// widens the hem beyond its base half width of 80, and about a third of it reaches the waist.
// Necks 0 and 2 share the round cut, as the collar is a separate layer. Any path still pending is
// dropped.
void torsoPath(cairo_t* cr, double hem, double flare, int neck, double shoulder = 98) {
  cairo_new_path(cr);
  const double topY = 168;
  cairo_move_to(cr, -shoulder, topY - 6);
  if (neck == 3) {
    cairo_line_to(cr, -34, topY + 6);
    cairo_line_to(cr, -30, 228);
    cairo_line_to(cr, 30, 228);
    cairo_line_to(cr, 34, topY + 6);
  } else if (neck == 1) {
    cairo_line_to(cr, -40, topY + 4);
    cairo_line_to(cr, 0, 95);
    cairo_line_to(cr, 40, topY + 4);
  } else if (neck == 4) {
    cairo_line_to(cr, -50, topY + 2);
    cairo_line_to(cr, -46, 122);
    cairo_curve_to(cr, -20, 116, 20, 116, 46, 122);
    cairo_line_to(cr, 50, topY + 2);
  } else {
    cairo_line_to(cr, -42, topY + 4);
    cairo_curve_to(cr, -30, 128, 30, 128, 42, topY + 4);
  }
  cairo_line_to(cr, shoulder, topY - 6);
  // Right side, hem and left side. The left curve is the right one mirrored with its points in
  // reverse order, so the two must be changed together. The hem's control points lie 8 lower than
  // its ends, which bends the middle about 6 units below `hem`.
  cairo_curve_to(cr, shoulder + 10, 100, 70, 40, 68 + flare * 0.3, -20);
  cairo_curve_to(cr, 70 + flare, hem + 40, 78 + flare, hem + 10, 80 + flare, hem);
  cairo_curve_to(cr, 30, hem - 8, -30, hem - 8, -80 - flare, hem);
  cairo_curve_to(cr, -78 - flare, hem + 10, -70 - flare, hem + 40, -68 - flare * 0.3, -20);
  cairo_curve_to(cr, -70, 40, -shoulder - 10, 100, -shoulder, topY - 6);
  cairo_close_path(cr);
}

// A flared frill under a hem at y, from x = -w to w.
void peplumPath(cairo_t* cr, double y, double w, double depth) {
  // The frill's lower edge is 48 wider than its top line and is split into five equal waves. With
  // w = 78 the edge runs from 102 to -102, so a wave is 40.8 wide and the first ends at x = 61.2.
  // The last wave must land exactly on -w - 24, where the curve back up the left side begins.
  cairo_new_path(cr);
  cairo_move_to(cr, -w + 8, y + 14);
  cairo_line_to(cr, w - 8, y + 14);
  cairo_curve_to(cr, w + 10, y, w + 20, y - depth * 0.5, w + 24, y - depth);
  const int waves = 5;
  for (int i = 0; i < waves; ++i) {
    const double xa = (w + 24) - (i + 1) * (2 * w + 48) / waves;
    const double xm = xa + (2 * w + 48) / waves / 2;
    cairo_curve_to(cr, xm + 10, y - depth - 14, xm - 10, y - depth - 14, xa, y - depth);
  }
  cairo_curve_to(cr, -w - 20, y - depth * 0.5, -w - 10, y, -w + 8, y + 14);
  cairo_close_path(cr);
}

// Adds the part of a sleeve above the elbow. Kinds 3 and 4 share the last branch: a long and a
// bell sleeve look alike down to the elbow and differ in lowerSleevePath. The shape ends at (113,
// 12), where the lower part starts, so that the two overlap at the joint.
void upperSleevePath(cairo_t* cr, int side, int kind) {
  if (kind == 0) {  // a strap over the shoulder
    roundedRect(cr, side * 72 - 12, 120, 24, 56, 10);
  } else if (kind == 1) {  // puff
    ellipse(cr, side * 98, 138, 44, 40);
  } else if (kind == 2) {  // short
    capsule(cr, side * 92, 150, side * 104, 82, 36, 31);
  } else {
    capsule(cr, side * 92, 150, side * 113, 12, 36, 28);
  }
}

// Called for sleeve kinds 3 and 4, the ones with a part below the elbow. The bell starts centred
// on the elbow at x = 113 and ends centred on x = 121, where the hand bone is; the extra 8 is
// multiplied by side so that it leans outwards on both arms.
void lowerSleevePath(cairo_t* cr, int side, int kind) {
  if (kind == 4) {  // a bell sleeve widening to the wrist
    cairo_new_path(cr);
    const double x = side * 113;
    cairo_move_to(cr, x - 27, 30);
    cairo_curve_to(cr, x - 10, 42, x + 10, 42, x + 27, 30);
    cairo_curve_to(cr, x + 30, -40, x + side * 8 + 46, -80, x + side * 8 + 48, -112);
    cairo_curve_to(cr, x + 10, -124, x - 10, -124, x + side * 8 - 48, -112);
    cairo_curve_to(cr, x + side * 8 - 46, -80, x - 30, -40, x - 27, 30);
    cairo_close_path(cr);
  } else {
    capsule(cr, side * 113, 12, side * 121, -100, 26, 23);
  }
}

// Draws a painted part: gradient fill with rim, then the pattern over the same path.
template <class PathFn>
void clothPart(cairo_t* cr, PathFn path, Rgb c, double top, double bottom, int pk, Box b) {
  // The path is built twice because softFill empties it. The path function must therefore give the
  // same shape on each call and must not depend on anything the first pass changes. Rim and
  // gradient go down first, and the pattern comes over them.
  path(cr);
  softFill(cr, c, top, bottom, 3);
  path(cr);
  pattern(cr, pk, c, b);
}

// top-like layers, `mid` = "" for tops or "f_" for full/dress (slot + "_" + mid + number)
void topLayers(std::vector<Layer>& out, const ThingInfo& t, const TopStyle& st, const std::string& mid) {
  // Makes all layers of an upper garment. The closures below capture by copy, and for the
  // references t and st that copies the objects themselves, so the caller may change or drop them
  // before the layers are drawn.
  const Rgb c = baseOf(t), detailC = detailOf(t), lining = liningOf(t);
  // Top 12 becomes "clothes/body_12", while a dress or full with the same number becomes
  // "clothes/body_f_12". The middle part keeps their names apart on the slots they share.
  auto name = [&](const std::string& slot) { return clothes(slot) + "_" + mid + t.text; };
  auto add = [&](const std::string& slot, bool painted, Box b, std::function<void(cairo_t*)> p) {
    out.push_back({clothes(slot), name(slot), painted, b, std::move(p)});
  };
  const double hem = st.hem;
  // A tunic spreads by 22, a hem below -60 by 10, and the rest hang straight. Of the straight hems
  // -30, -52 and -74, just the last passes the limit.
  const double flare = st.hemKind == 2 ? 22 : hem < -60 ? 10 : 0;
  const int neck = st.neck, pk = st.patternKind, sleeves = st.sleeves;
  const Box bodyBox{-140, hem - 60, 140, 240};
  add("body", true, bodyBox, [=](cairo_t* cr) {
    // The frill is painted before the bodice so that the bodice covers its upper edge. It starts
    // 14 above its own line, at hem + 20, which leaves enough overlap to hide the join.
    if (st.hemKind == 1) clothPart(cr, [=](cairo_t* c2) { peplumPath(c2, hem + 6, 78, 46); }, c, hem + 20, hem - 40, pk, bodyBox);
    clothPart(cr, [=](cairo_t* c2) { torsoPath(c2, hem, flare, neck); }, c, 200, hem, pk, bodyBox);
    if (st.hemKind == 1) {  // the seam of the frill
      cairo_move_to(cr, -76, hem + 8);
      cairo_curve_to(cr, -30, hem, 30, hem, 76, hem + 8);
      cairo_set_line_width(cr, 3);
      setColor(cr, darker(c, 0.18));
      cairo_stroke(cr);
    }
  });
  // the back: the back of the neckline behind the neck, and the longer back of a high-low hem
  const Box backBox{-130, hem - 70, 130, 215};
  add("body_back", true, backBox, [=](cairo_t* cr) {
    // Collects up to two separate pieces in one path, the back of the neckline and the long back
    // hem, so both share one gradient and one pattern. The piece for the hem starts 30 above
    // `hem`, behind the front, and sags to about 22 below it. The slot lies behind the body skin,
    // so only what passes the neck or the front hem can be seen.
    auto backPath = [=](cairo_t* c2) {
      cairo_new_path(c2);
      if (neck == 3) {
        roundedRect(c2, -36, 150, 72, 62, 16);
      } else {
        cairo_move_to(c2, -90, 160);
        cairo_curve_to(c2, -60, 196, 60, 196, 90, 160);
        cairo_close_path(c2);
      }
      if (st.hemKind == 3) {
        cairo_move_to(c2, -80, hem + 30);
        cairo_curve_to(c2, -84, hem - 40, 84, hem - 40, 80, hem + 30);
        cairo_close_path(c2);
      }
    };
    clothPart(cr, backPath, darker(c, 0.06), 200, hem - 40, pk, backBox);
  });
  add("body_back_unp", false, backBox, [=](cairo_t* cr) {
    // the lining along the back neckline and under a high-low hem
    cairo_new_path(cr);
    cairo_move_to(cr, -70, 172);
    cairo_curve_to(cr, -40, 188, 40, 188, 70, 172);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, lining);
    // A turtle neck has no open neckline, so its lining is not stroked. The path was still built
    // by then, which is why the next line clears it; otherwise it would be drawn together with the
    // hem lining.
    if (neck != 3) cairo_stroke(cr);
    cairo_new_path(cr);
    if (st.hemKind == 3) {
      cairo_move_to(cr, -74, hem - 4);
      cairo_curve_to(cr, -60, hem - 30, 60, hem - 30, 74, hem - 4);
      cairo_set_line_width(cr, 7);
      setColor(cr, lining);
      cairo_stroke(cr);
    }
  });
  if (st.back == 1) {
    // This slot lies behind the back of the top, so the shoulders hide the lower edge of the hood
    // and just its upper part and lining show around the neck.
    add("body_back_back_unp", false, {-130, 120, 130, 260}, [=](cairo_t* cr) {
      // a hood lying behind the shoulders, its lining showing
      cairo_new_path(cr);
      cairo_move_to(cr, -100, 150);
      cairo_curve_to(cr, -130, 230, -60, 258, 0, 250);
      cairo_curve_to(cr, 60, 258, 130, 230, 100, 150);
      cairo_close_path(cr);
      softFill(cr, t.painted ? hex(0xf1e6ee) : lighter(t.own, 0.35), 250, 150, 3);
      ellipse(cr, 0, 215, 70, 24);
      setColor(cr, lining);
      cairo_fill(cr);
    });
  } else if (st.back == 2) {
    // Shares its slot and name with the hood, so the two have to exclude each other, which the
    // else branch and the single `back` value ensure. The loops begin at x = 60, inside the
    // waist's half width of 68, so the body covers their open ends.
    add("body_back_back_unp", false, {-150, -60, 150, 40}, [=](cairo_t* cr) {
      // a big bow tied at the back: its loops show at the waist
      for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 60, -10);
        cairo_curve_to(cr, side * 140, 40, side * 160, -50, side * 60, -20);
        cairo_close_path(cr);
        softFill(cr, detailC, 20, -40, 2.5);
      }
    });
  }
  add("body_unp", false, {-90, hem - 10, 90, 200}, [=](cairo_t* cr) {
    if (neck == 2) {  // a round white collar
      for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 4, 136);
        cairo_curve_to(cr, side * 30, 128, side * 62, 140, side * 58, 172);
        cairo_curve_to(cr, side * 30, 176, side * 12, 160, side * 4, 136);
        cairo_close_path(cr);
        fillLace(cr);
      }
    } else if (neck == 0 || neck == 4) {  // a neckline trim
      cairo_new_path(cr);
      // Traces the same points as the neckline in torsoPath, where topY + 4 is 172 and topY + 2 is
      // 170. If the cut changes there, this trim has to follow or it will float beside the edge. V
      // and turtle necks get no trim.
      if (neck == 0) {
        cairo_move_to(cr, -42, 172);
        cairo_curve_to(cr, -30, 128, 30, 128, 42, 172);
      } else {
        cairo_move_to(cr, -50, 170);
        cairo_line_to(cr, -46, 122);
        cairo_curve_to(cr, -20, 116, 20, 116, 46, 122);
        cairo_line_to(cr, 50, 170);
      }
      cairo_set_line_width(cr, 6);
      setColor(cr, detailC);
      cairo_stroke(cr);
    }
    const int d = st.detail;
    if (d == 1) {
      for (int i = 0; i < 3; ++i) circlePath(cr, 0, 100 - i * 36.0, 7);
      setColor(cr, detailC);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2);
      setColor(cr, darker(detailC, 0.3));
      cairo_stroke(cr);
    } else if (d == 2) {
      // The point of a V neck is at y = 95, so the bow moves down to 100 to sit on it; with other
      // necks it sits at 128, just below the round cut.
      const double y = neck == 1 ? 100 : 128;
      cairo_new_path(cr);
      cairo_move_to(cr, 0, y);
      cairo_curve_to(cr, -40, y + 28, -44, y - 28, 0, y);
      cairo_curve_to(cr, 40, y + 28, 44, y - 28, 0, y);
      setColor(cr, detailC);
      cairo_fill(cr);
      circlePath(cr, 0, y, 8);
      setColor(cr, darker(detailC, 0.2));
      cairo_fill(cr);
    } else if (d == 3) {
      shinyHeartUp(cr, 0, 50, 56, detailC);
      cairo_new_path(cr);
    } else if (d == 4) {
      roundedRect(cr, 18, 34, 40, 40, 10);
      setColor(cr, detailC);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2);
      setColor(cr, darker(detailC, 0.3));
      cairo_stroke(cr);
    }
  });
  for (int side = -1; side <= 1; side += 2) {
    const std::string S = side < 0 ? "left" : "right";
    const Box ub{side * 100.0 - 64, -30, side * 100.0 + 64, 200};
    // Every sleeve kind has this upper layer, even the straps, so the slot is filled for each top.
    // The band and the lower sleeve below are added for some kinds only.
    add("arm_" + S + "1", true, ub, [=](cairo_t* cr) {
      clothPart(cr, [=](cairo_t* c2) { upperSleevePath(c2, side, sleeves); }, c, 190, 10, pk, ub);
    });
    if (sleeves == 1 || sleeves == 2) {
      add("arm_" + S + "1_unp", false, ub, [=](cairo_t* cr) {
        // a band around the sleeve's end
        cairo_new_path(cr);
        // The band follows the lower end of the shape from upperSleevePath: around x = 98 for a
        // puff and x = 104 for a short sleeve, the centres used there.
        if (sleeves == 1) {
          cairo_move_to(cr, side * 98 - 40, 112);
          cairo_curve_to(cr, side * 98 - 20, 96, side * 98 + 20, 96, side * 98 + 40, 112);
        } else {
          cairo_move_to(cr, side * 104 - 30, 72);
          cairo_curve_to(cr, side * 104 - 10, 62, side * 104 + 10, 62, side * 104 + 30, 72);
        }
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // White for tops with buttons or a heart (details 1 and 3), otherwise the detail colour.
        setColor(cr, (st.detail % 2) ? Rgb{1, 1, 1} : detailC);
        cairo_stroke(cr);
      });
    }
    // Straps, puffs and short sleeves stop here, so the bare forearm shows. Long and bell sleeves
    // add the tinted lower part and an untinted edge on it, lace for the bell and a cuff for the
    // long one.
    if (sleeves >= 3) {
      const Box lb{side * 121.0 - 62, -135, side * 121.0 + 62, 45};
      add("arm_" + S + "2", true, lb, [=](cairo_t* cr) {
        clothPart(cr, [=](cairo_t* c2) { lowerSleevePath(c2, side, sleeves); }, c, 40, -120, pk, lb);
      });
      add("arm_" + S + "2_unp", false, lb, [=](cairo_t* cr) {
        if (sleeves == 4) {  // lace along the bell's edge
          cairo_new_path(cr);
          scallops(cr, side * 121 - 44, side * 121 + 44, -116, 7);
          fillLace(cr);
        } else {  // a cuff
          roundedRect(cr, side * 121 - 26, -108, 52, 20, 9);
          setColor(cr, detailC);
          cairo_fill_preserve(cr);
          cairo_set_line_width(cr, 2);
          setColor(cr, darker(detailC, 0.3));
          cairo_stroke(cr);
        }
      });
    }
  }
}

// ---------------------------------------------------------------- bottoms

struct BottomStyle {
  // The kind decides which fields count. The drawing reads length and flare for skirts only; for
  // shorts and trousers the leg lengths are fixed in bottomLayers.
  int kind = 0;         // 0 skirt, 1 shorts, 2 trousers, 3 tutu, 4 tiered skirt, 5 flared trousers, 6 pencil skirt
  double length = 170;  // skirt length
  double flare = 30;
  int patternKind = 0;
  bool lace = false;    // a lace trim or a waistband in its own colour
  bool socks = false;   // knee socks with a skirt or shorts
  bool belt = false;    // a belt worn over the top
  bool pockets = false;
};

// These kinds take the skirt branch in bottomLayers. A new skirt kind has to be added here too, or
// it would be drawn with legs.
bool isSkirt(int kind) { return kind == 0 || kind == 3 || kind == 4 || kind == 6; }

// Derives a bottom from its index. Index 8 gives shorts (8 % 7 = 1), a lace band (4 is even),
// socks (8 % 3 = 2), pockets (shorts with an even index) and no belt. thingLayers calls this for
// fulls and dresses as well and then overwrites the kind and some of the sizes.
BottomStyle bottomStyleOf(int i, std::uint32_t k) {
  BottomStyle st;
  st.kind = i % 7;
  st.length = st.kind == 3 ? 150 : st.kind == 4 ? 250 : st.kind == 6 ? 210 : 140.0 + (i % 4) * 40;
  st.flare = st.kind == 3 ? 95 : st.kind == 6 ? -8 : 15.0 + (i % 3) * 22;
  st.patternKind = static_cast<int>((k >> 7) % 6);
  st.lace = (i / 2) % 2 == 0;
  // Long skirts hide the knees, so from a length of 230 there are no socks; a tiered skirt at 250
  // thus has none. The length is tested for shorts as well, although they are drawn without it.
  st.socks = (isSkirt(st.kind) || st.kind == 1) && st.length < 230 && i % 3 != 1;
  st.belt = i % 3 == 0 || st.kind == 6;
  st.pockets = (st.kind == 2 || st.kind == 5 || st.kind == 1) && i % 2 == 0;
  return st;
}

// Draws a skirt from a waist 140 wide to a hem of 180 plus twice the flare, ending in equal waves.
// With flare 30 and 6 waves the hem is 240 wide and each wave 40. A negative flare narrows it: -8
// gives a half width of 82. The linings and under-skirts call it with shifted tops and lengths to
// get matching shapes.
void skirtPath(cairo_t* cr, double top, double length, double flare, int waves = 6) {
  cairo_new_path(cr);
  const double bot = top - length;
  cairo_move_to(cr, -70, top);
  cairo_line_to(cr, 70, top);
  cairo_curve_to(cr, 84, top - length * 0.3, 90 + flare * 0.6, top - length * 0.7, 90 + flare, bot);
  for (int i = 0; i < waves; ++i) {  // scalloped hem
    const double xa = (90 + flare) - (i + 1) * (180 + 2 * flare) / waves;
    const double xm = xa + (180 + 2 * flare) / waves / 2;
    cairo_curve_to(cr, xm + 8, bot - 16, xm - 8, bot - 16, xa, bot);
  }
  cairo_curve_to(cr, -90 - flare * 0.6, top - length * 0.7, -84, top - length * 0.3, -70, top);
  cairo_close_path(cr);
}

// The hip piece of shorts and trousers. The notch between the legs rises to the fixed height -118,
// so `top` has to stay above it and legEnd below it for the outline to make sense.
void shortsPath(cairo_t* cr, double top, double legEnd) {
  cairo_new_path(cr);
  cairo_move_to(cr, -72, top);
  cairo_line_to(cr, 72, top);
  cairo_curve_to(cr, 84, top - 40, 86, legEnd + 30, 88, legEnd);
  cairo_line_to(cr, 8, legEnd + 6);
  cairo_line_to(cr, 0, -118);
  cairo_line_to(cr, -8, legEnd + 6);
  cairo_line_to(cr, -88, legEnd);
  cairo_curve_to(cr, -86, legEnd + 30, -84, top - 40, -72, top);
  cairo_close_path(cr);
}

// `mid` as for topLayers; `skirtSlot` is where the skirt itself goes ("butt", or "butt_top" for a
// dress, whose skirt lies over the bodice's hem).
void bottomLayers(std::vector<Layer>& out, const ThingInfo& t, const BottomStyle& st, const std::string& mid,
                  double top = -10, const std::string& skirtSlot = "butt") {
  // Makes all layers of a lower garment, for bottoms as well as for fulls and dresses. The latter
  // pass a middle part for the names and a waist at -20 instead of -10, so that it meets the
  // bodice.
  const Rgb c = baseOf(t), detailC = detailOf(t), lining = liningOf(t);
  // the layers only a full has (their slot names end in "_f") take the plain number
  auto name = [&](const std::string& slot) {
    // Compares the last two characters, after a length check that keeps size() - 2 from wrapping.
    // For dress 12 the slot "legs_under_unp_f" gives "clothes/legs_under_unp_f_12", while
    // "butt_unp" gives "clothes/butt_unp_f_12".
    const bool fullLayer = slot.size() > 2 && slot.compare(slot.size() - 2, 2, "_f") == 0;
    return clothes(slot) + "_" + (fullLayer ? "" : mid) + t.text;
  };
  auto add = [&](const std::string& slot, bool painted, Box b, std::function<void(cairo_t*)> p) {
    out.push_back({clothes(slot), name(slot), painted, b, std::move(p)});
  };
  const int pk = st.patternKind;
  // True for dresses too, not just for fulls, as both pass a middle part. Layers whose slots
  // belong to plain bottoms are left out below when it is set.
  const bool full = !mid.empty();
  if (isSkirt(st.kind)) {
    const double len = st.length, fl = st.flare;
    const Box b{-200, top - len - 40, 200, top + 10};
    const int waves = st.kind == 3 ? 9 : st.kind == 6 ? 3 : 6;
    auto skirt = [=](cairo_t* cr) {
      clothPart(cr, [=](cairo_t* c2) { skirtPath(c2, top, len, fl, waves); }, c, top, top - len, pk, b);
      if (st.kind != 6) {  // pleats
        for (int i = -2; i <= 2; ++i) {
          // The pleats fan out: they start 26 apart at the waist and end 36 plus a quarter of the
          // flare apart at the hem, 43.5 for a flare of 30. They stop 14 above the hem so that
          // they do not cross its waves.
          cairo_move_to(cr, i * 26.0, top - 10);
          cairo_line_to(cr, i * (36.0 + fl * 0.25), top - len + 14);
        }
        cairo_set_line_width(cr, 2.5);
        setColor(cr, darker(c, 0.12), 0.8);
        cairo_stroke(cr);
      }
      if (st.kind == 4) {  // the seams of the tiers
        // Two seams at one and two thirds of the length divide the skirt into three tiers. For a
        // dress with top -20 and length 300 they lie at -120 and -220.
        for (int tier = 1; tier <= 2; ++tier) {
          const double y = top - len * tier / 3.0, w = 84 + fl * 0.6 * tier / 3.0 + 8;
          cairo_move_to(cr, -w, y);
          cairo_curve_to(cr, -w / 2, y - 10, w / 2, y - 10, w, y);
        }
        cairo_set_line_width(cr, 4);
        setColor(cr, darker(c, 0.16));
        cairo_stroke(cr);
      }
    };
    if (skirtSlot == "butt") add("butt", true, b, skirt);
    else add(skirtSlot, true, b, skirt);
    // the inside of the skirt behind the legs
    add(full ? "legs_under_unp_f" : "butt_under_legs_unp", false, b, [=](cairo_t* cr) {
      // Starts 35 percent down and is 65 percent long, so it ends at the same height as the skirt,
      // while the smaller flare keeps it inside. There is no rim, since it should read as shade
      // behind the legs and not as another garment.
      skirtPath(cr, top - len * 0.35, len * 0.65, fl * 0.9, waves);
      softFill(cr, lining, top - len * 0.3, top - len, 0);
    });
    if (st.kind == 3 || st.kind == 0) {
      // an under-skirt peeking below the hem: a tinted tier, then white tulle under it
      add("butt_under", true, b, [=](cairo_t* cr) {
        // Starts 10 lower and is 14 longer, so its hem is 24 below that of the skirt. Two more
        // waves keep its scallops from lining up with those above.
        skirtPath(cr, top - 10, len + 14, fl * 0.85, waves + 2);
        softFill(cr, darker(c, 0.04), top, top - len - 18, 2.5);
      });
      if (!full)
        add("butt_under_unp", false, b, [=](cairo_t* cr) {
          skirtPath(cr, top - 20, len + 26, fl * 0.75, waves + 4);
          setColor(cr, {1, 1, 1}, 0.9);
          cairo_fill_preserve(cr);
          cairo_set_line_width(cr, 1.5);
          setColor(cr, hex(0xd9cfe0));
          cairo_stroke(cr);
        });
    }
    if (st.kind == 4 && !full) {
      // the top tier of a tiered skirt, lying over the rest
      add("butt_top_legs", true, b, [=](cairo_t* cr) {
        // The tier is a third of the length plus 14, so it reaches past the first seam drawn on
        // the skirt and covers it. Its own slot comes after the skirt's, which puts it on top.
        skirtPath(cr, top, len / 3 + 14, fl * 0.3, 7);
        softFill(cr, c, top, top - len / 3, 3);
      });
    }
    if (st.lace)
      add("butt_unp", false, b, [=](cairo_t* cr) {
        const double bot = top - len;
        // A pencil skirt gets just the waistband; the others get lace along the hem as well, from
        // edge to edge of the flared width.
        if (st.kind != 6) {
          cairo_new_path(cr);
          scallops(cr, -90 - fl, 90 + fl, bot - 6, 9);
          fillLace(cr);
        }
        cairo_rectangle(cr, -72, top - 16, 144, 14);
        setColor(cr, detailC);
        cairo_fill(cr);
      });
  } else {
    // Shorts and trousers are assembled from this hip piece and separate capsules for the thighs
    // and shins, each on its own bone, so they bend with the legs. The hip piece is drawn last of
    // these and hides the tops of the thighs.
    const double legEnd = -150;
    const Box b{-110, -170, 110, top + 10};
    add("butt", true, b, [=](cairo_t* cr) {
      clothPart(cr, [=](cairo_t* c2) { shortsPath(c2, top, legEnd); }, c, top, legEnd, pk, b);
    });
    for (int side = -1; side <= 1; side += 2) {
      const std::string S = side < 0 ? "left" : "right";
      // Shorts end above the knee at -200. Trousers go down to the knee bone, where the lower leg
      // starts at -285 with nearly the same radius (33 against 34), so the two overlap.
      const double end = st.kind == 1 ? -200 : -292;
      const Box b1{side * 46.0 - 56, -320, side * 46.0 + 56, -80};
      add("leg_" + S + "1", true, b1, [=](cairo_t* cr) {
        clothPart(cr, [=](cairo_t* c2) { capsule(c2, side * 44, -110, side * 47, end, 41, st.kind == 1 ? 40 : 34); }, c, -90, end, pk, b1);
      });
      if (st.pockets)
        add(full ? "leg_" + S + "1_top_unp_f" : "leg_" + S + "1_unp", false, b1, [=](cairo_t* cr) {
          roundedRect(cr, side * 50 - 18, -186, 36, 34, 8);
          setColor(cr, detailC);
          cairo_fill_preserve(cr);
          cairo_set_line_width(cr, 2);
          setColor(cr, darker(detailC, 0.3));
          cairo_stroke(cr);
        });
      // Pockets and turned-up hems use the same slot and name. The test for pockets makes sure
      // that a thing adds one or the other, because GirlFile::add throws on two layers with one
      // name.
      if (st.kind == 1 && st.lace && !st.pockets && !full)
        add("leg_" + S + "1_unp", false, b1, [=](cairo_t* cr) {  // turned-up hems
          roundedRect(cr, side * 47 - 40, end - 10, 80, 20, 9);
          setColor(cr, detailC);
          cairo_fill(cr);
        });
      if (st.kind == 2 || st.kind == 5) {
        const Box b2{side * 48.0 - 60, -500, side * 48.0 + 60, -260};
        // Only trousers have a part on the shin. Flared ones widen from 33 to 36 towards the ankle
        // and plain ones narrow to 27.
        add("leg_" + S + "2", true, b2, [=](cairo_t* cr) {
          clothPart(cr, [=](cairo_t* c2) { capsule(c2, side * 47, -285, side * 50, -462, 33, st.kind == 5 ? 36 : 27); }, c, -270,
                    -470, pk, b2);
        });
        if (st.kind == 5)
          add("leg_" + S + "2_under", true, b2, [=](cairo_t* cr) {  // the flare at the ankle
            // The flare begins at -400, well above the end of the trouser leg, and its slot is
            // drawn below that leg. The join is therefore hidden and just the spreading edge
            // shows.
            cairo_new_path(cr);
            cairo_move_to(cr, side * 50 - 30, -400);
            cairo_line_to(cr, side * 50 + 30, -400);
            cairo_curve_to(cr, side * 50 + 40, -440, side * 50 + 52, -470, side * 50 + 54, -486);
            cairo_curve_to(cr, side * 50 + 20, -494, side * 50 - 20, -494, side * 50 - 54, -486);
            cairo_curve_to(cr, side * 50 - 52, -470, side * 50 - 40, -440, side * 50 - 30, -400);
            cairo_close_path(cr);
            softFill(cr, darker(c, 0.05), -400, -490, 3);
          });
        add(full ? "leg_" + S + "2_unp_f" : "leg_" + S + "2_unp", false, b2, [=](cairo_t* cr) {
          if (st.kind == 5 || st.lace) {  // a stripe down the side
            // No new path is needed before this line: render gives each layer a fresh canvas, so
            // the path is empty when `paint` starts.
            cairo_move_to(cr, side * 47 + side * 22, -290);
            cairo_line_to(cr, side * 50 + side * 20, -455);
            cairo_set_line_width(cr, 6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColor(cr, detailC);
            cairo_stroke(cr);
          } else {  // turn-ups
            roundedRect(cr, side * 50 - 30, -470, 60, 18, 8);
            setColor(cr, detailC);
            cairo_fill(cr);
          }
        });
      }
    }
    if (st.lace)
      add("butt_unp", false, {-80, top - 30, 80, top + 5}, [=](cairo_t* cr) {
        cairo_rectangle(cr, -72, top - 16, 144, 14);
        setColor(cr, detailC);
        cairo_fill(cr);
        circlePath(cr, 0, top - 9, 7);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
      });
  }
  if (st.socks && !full) {
    for (int side = -1; side <= 1; side += 2) {
      const std::string S = side < 0 ? "left" : "right";
      add("leg_" + S + "2_under_unp", false, {side * 48.0 - 40, -500, side * 48.0 + 40, -300}, [=](cairo_t* cr) {
        // The sock runs from below the knee to the ankle, with a band over its upper edge. Fulls
        // and dresses skip it, and shoes cover its lower end because their slots come later.
        capsule(cr, side * 48, -350, side * 50, -478, 26, 21);
        softFill(cr, {1, 1, 1}, -340, -480, 2);
        roundedRect(cr, side * 48 - 27, -362, 54, 18, 8);
        setColor(cr, detailC);
        cairo_fill(cr);
      });
    }
  }
  if (st.belt && !full) {
    // a belt over the top's hem, in its own colour with a buckle; the girl wears it with any top
    const Rgb beltC = t.painted ? darker(pastel(t.k >> 5), 0.15) : darker(t.own, 0.3);
    // The attachment is called "body_" plus the number, the same name a top with that number has.
    // They do not clash because the slot differs: imagePathOf puts the slot into the file path and
    // GirlFile into its key. The full names are written out since name() would build them from the
    // slot.
    out.push_back({clothes("body_long"), clothes("body_" + t.text), false, {-100, -50, 100, 10}, [=](cairo_t* cr) {
                     roundedRect(cr, -84, -30, 168, 26, 10);
                     softFill(cr, beltC, -4, -30, 2);
                     roundedRect(cr, -16, -33, 32, 32, 7);
                     cairo_set_line_width(cr, 5);
                     setColor(cr, hex(0xffd23f));
                     cairo_stroke(cr);
                   }});
  }
}

// ---------------------------------------------------------------- shoes

void shoeLayers(std::vector<Layer>& out, const ThingInfo& t) {
  // The kind is the index plus one for each full twenty, modulo 6. Index 25 gives (25 + 1) % 6 =
  // 2, a boot, and as 25 % 4 = 1 it also has a heel. Sneakers and high-tops stay flat whatever the
  // index. The kind then decides which of the optional layers below are added.
  const Rgb c = baseOf(t);
  // 0 sneaker, 1 ballet, 2 boot, 3 sandal, 4 strap shoe, 5 high-top: spread evenly over the numbers
  const int kind = (t.index + t.index / 20) % 6;
  const Rgb detailC = t.painted ? pastel(t.k >> 4) : lighter(t.own, 0.6);
  const bool heel = t.index % 4 == 1 && kind != 0 && kind != 5;
  const std::string n = t.text;
  for (int side = -1; side <= 1; side += 2) {
    const std::string S = side < 0 ? "left" : "right";
    // The same centre as the bare foot in bodyLayers, so the shoe covers it.
    const double fx = side * 55;
    // Slot and attachment are given separately because the layers over the shaft reuse the names
    // "foot_*1" and "foot_*1_unp" on other slots.
    auto add = [&](const std::string& slot, const std::string& att, bool painted, Box b, std::function<void(cairo_t*)> p) {
      out.push_back({clothes(slot), clothes(att + "_" + n), painted, b, std::move(p)});
    };
    const Box fb{fx - 60, -530, fx + 60, -300};
    auto shoePath = [=](cairo_t* cr) {
      cairo_new_path(cr);
      // A sandal is three separate bars with skin between them. The rest share one closed outline
      // whose upper edge is 14 lower for a ballet shoe, leaving more of the foot bare.
      if (kind == 3) {
        roundedRect(cr, fx - 38, -512, 76, 16, 8);
        roundedRect(cr, fx - 30, -490, 60, 10, 5);
        roundedRect(cr, fx - 26, -472, 52, 10, 5);
      } else {
        const double topY = kind == 1 ? -476 : -462;
        cairo_move_to(cr, fx - 36, -500);
        cairo_curve_to(cr, fx - 40, topY + 8, fx - 20, topY, fx, topY);
        cairo_curve_to(cr, fx + 20, topY, fx + 40, topY + 8, fx + 36, -500);
        cairo_curve_to(cr, fx + 38, -515, fx - 38, -515, fx - 36, -500);
        cairo_close_path(cr);
      }
    };
    add("foot_" + S + "1", "foot_" + S + "1", true, fb, [=](cairo_t* cr) {
      shoePath(cr);
      softFill(cr, c, -460, -512, 3);
    });
    // the sole under every shoe
    add("foot_" + S + "1_under_unp", "foot_" + S + "1_under_unp", false, fb, [=](cairo_t* cr) {
      roundedRect(cr, fx - 40, -518, 80, 14, 7);
      softFill(cr, kind == 0 || kind == 5 ? Rgb{1, 1, 1} : hex(0xe8d8cc), -504, -518, 1.5);
    });
    if (heel)
      add("foot_" + S + "1_under", "foot_" + S + "1_under", true, fb, [=](cairo_t* cr) {
        // Subtracting side * 30 moves towards the girl's middle on both feet, so the heel sits at
        // the inner side. The heel tab below uses the same trick.
        roundedRect(cr, fx - side * 30 - 9, -526, 18, 26, 5);
        softFill(cr, darker(c, 0.08), -500, -526, 2);
      });
    if (kind == 0 || kind == 5)
      add("foot_" + S + "1_unp_back", "foot_" + S + "1_unp_back", false, fb, [=](cairo_t* cr) {
        roundedRect(cr, fx - side * 34 - 8, -500, 16, 30, 6);  // heel tab
        setColor(cr, detailC);
        cairo_fill(cr);
      });
    // These three kinds have something on the shoe itself: laces, a bow or a strap's button. Boots
    // and high-tops put theirs on the "top" slots instead, because their toe and shaft would cover
    // this one.
    if (kind == 0 || kind == 1 || kind == 4)
      add("foot_" + S + "1_unp", "foot_" + S + "1_unp", false, fb, [=](cairo_t* cr) {
        if (kind == 0) {
          cairo_set_line_width(cr, 4);
          cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
          for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, fx - 12, -472 - i * 8.0);
            cairo_line_to(cr, fx + 12, -472 - i * 8.0);
          }
          setColor(cr, {1, 1, 1});
          cairo_stroke(cr);
        } else if (kind == 1) {
          cairo_new_path(cr);
          cairo_move_to(cr, fx, -482);
          cairo_curve_to(cr, fx - 24, -467, fx - 24, -497, fx, -482);
          cairo_curve_to(cr, fx + 24, -467, fx + 24, -497, fx, -482);
          setColor(cr, detailC);
          cairo_fill(cr);
        } else {
          circlePath(cr, fx + side * 18, -468, 7);  // the strap's button
          setColor(cr, hex(0xffd23f));
          cairo_fill(cr);
        }
      });
    if (kind == 2 || kind == 4 || kind == 5) {
      // the shaft of a boot or high-top, or an ankle strap
      add("foot_" + S + "2", "foot_" + S + "2", true, fb, [=](cairo_t* cr) {
        // The strap is drawn around x = 50, the ankle, and not around the foot's centre at 55,
        // since this slot turns with the shin. The return ends just this closure; the shaft below
        // is for boots and high-tops.
        if (kind == 4) {
          roundedRect(cr, side * 50 - 30, -470, 60, 12, 6);
          softFill(cr, c, -458, -470, 2);
          return;
        }
        // The shaft starts at -480 and rises by h, to -330 for a boot and -410 for a high-top. The
        // pale cuff is placed from the same h, so it follows the height.
        const double h = kind == 2 ? 150 : 70;
        roundedRect(cr, side * 50 - 31, -480, 62, h, 18);
        softFill(cr, c, -480 + h, -480, 3);
        roundedRect(cr, side * 50 - 34, -480 + h - 22, 68, 24, 12);
        setColor(cr, lighter(c, 0.5));
        cairo_fill(cr);
      });
    }
    if (kind == 2 || kind == 5) {
      // the toe in front of the shaft, and laces or a buckle over it
      add("foot_" + S + "_top", "foot_" + S + "1", true, fb, [=](cairo_t* cr) {
        ellipse(cr, fx + side * 4, -498, 37, 17);
        softFill(cr, c, -481, -515, 3);
      });
      add("foot_" + S + "_top_unp", "foot_" + S + "1_unp", false, fb, [=](cairo_t* cr) {
        // High-tops get four slanting laces up the shaft, from -460 in steps of 12. Boots get a
        // strap at -400 with an open buckle frame over it.
        if (kind == 5) {
          cairo_set_line_width(cr, 4);
          cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
          for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, side * 50 - 12, -460 + i * 12.0);
            cairo_line_to(cr, side * 50 + 12, -454 + i * 12.0);
          }
          setColor(cr, {1, 1, 1});
          cairo_stroke(cr);
        } else {
          roundedRect(cr, side * 50 - 33, -400, 66, 12, 5);
          setColor(cr, detailC);
          cairo_fill(cr);
          roundedRect(cr, side * 50 - 9, -404, 18, 20, 4);
          cairo_set_line_width(cr, 4);
          setColor(cr, hex(0xffd23f));
          cairo_stroke(cr);
        }
      });
      if (kind == 5)
        add("foot_" + S + "1_top_unp", "foot_" + S + "1_unp", false, fb, [=](cairo_t* cr) {
          starPath(cr, side * 50 + side * 16, -438, 12, 5, 5, M_PI / 2);  // an ankle patch
          setColor(cr, detailC);
          cairo_fill(cr);
        });
    }
  }
}

// ---------------------------------------------------------------- face make-up

const double kEyeY = 336, kEyeX = 58;

// Style and thickness use the remainders by 4 and by 3, so the pairs repeat after twelve numbers.
// The three strokes are 7, 9.5 and 12 wide.
void browLayers(std::vector<Layer>& out, const ThingInfo& t) {
  const int style = t.number % 4;
  const double thick = 7 + (t.number % 3) * 2.5;
  const Rgb c = hex(0xb8a090);  // mid tone: the hair colour tints it
  for (int side = -1; side <= 1; side += 2) {
    const std::string slot = side < 0 ? "mk_brow_l" : "mk_brow_r";
    out.push_back({slot, slot + "_" + t.text, true, around(side * kEyeX, 400, 50, 26), [=](cairo_t* cr) {
                     cairo_new_path(cr);
                     // x0 is the inner end near the nose and x1 the outer one; multiplying by side
                     // mirrors the brow. The lift raises the two middle control points and so sets
                     // the arch, while style 3 also lets the outer end drop by 6.
                     const double x0 = side * (kEyeX - 32), x1 = side * (kEyeX + 34);
                     const double lift = style == 0 ? 10 : style == 1 ? 16 : style == 2 ? 4 : 12;
                     cairo_move_to(cr, x0, 396);
                     cairo_curve_to(cr, x0 + side * 20, 396 + lift, x1 - side * 20, 396 + lift, x1, 392 - (style == 3 ? 6 : 0));
                     cairo_set_line_width(cr, thick);
                     cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                     setColor(cr, c);
                     cairo_stroke(cr);
                   }});
    if (t.number % 3 == 0)
      out.push_back({slot + "_unp", slot + "_unp_" + t.text, false, around(side * kEyeX, 400, 50, 26), [=](cairo_t* cr) {
                       // a little sparkle at the brow's end
                       starPath(cr, side * (kEyeX + 40), 404, 10, 4, 4, 0);
                       setColor(cr, hex(0xfff3b0));
                       cairo_fill(cr);
                     }});
  }
}

// lash pieces: 1 left upper, 2 right upper, 3 left lower, 4 right lower
void lashPiece(cairo_t* cr, int piece, int style, Rgb c) {
  // Draws one of four lash pieces around the eye centre. Upper pieces have a lid line and 3 to 5
  // lashes; lower ones have three short lashes, for even styles only, so with odd styles a lower
  // piece stays empty.
  const int side = (piece == 1 || piece == 3) ? -1 : 1;
  const bool upper = piece <= 2;
  const double cx = side * kEyeX;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, c);
  if (upper) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, kEyeY - 4, 38, M_PI * 0.12, M_PI * 0.88);
    cairo_set_line_width(cr, 6 + style % 2 * 2);
    cairo_stroke(cr);
    const int n = 3 + style % 3;
    for (int i = 0; i < n; ++i) {
      // The lashes fan out from just beside the top of the eye towards the outer corner: for the
      // left eye from 0.55 pi upwards, for the right from 0.45 pi downwards, which are mirror
      // images. Their length grows with the style, from 12 to 20.
      const double a = M_PI * (side < 0 ? 0.55 + i * 0.1 : 0.45 - i * 0.1);
      const double x = cx + std::cos(a) * 38, y = kEyeY - 4 + std::sin(a) * 38;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(a) * (12 + style * 2) - side * 6, y + std::sin(a) * (12 + style * 2));
    }
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  } else if (style % 2 == 0) {
    for (int i = 0; i < 3; ++i) {
      // Negative angles lie below the eye. The three values -0.35, -0.5 and -0.65 pi are even
      // around the lowest point, so no mirroring is needed.
      const double a = -M_PI * (0.35 + i * 0.15);
      const double x = cx + std::cos(a) * 36, y = kEyeY + std::sin(a) * 36;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(a) * 8, y + std::sin(a) * 8);
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void lashLayers(std::vector<Layer>& out, const ThingInfo& t) {
  const int style = t.number % 5;
  const Rgb c = t.painted ? hex(0x7a7088) : t.own;
  for (int piece = 1; piece <= 4; ++piece) {
    const int side = (piece == 1 || piece == 3) ? -1 : 1;
    // Tinted lashes go on the plain slot and untinted ones on the "_unp" slot, and the attachment
    // name carries the same mark: "eyelids_1_7" against "eyelids_1_unp_7".
    const std::string slot = "eyelids_" + std::to_string(piece) + (t.painted ? "" : "_unp");
    const std::string att = t.painted ? "eyelids_" + std::to_string(piece) + "_" + t.text
                                      : "eyelids_" + std::to_string(piece) + "_unp_" + t.text;
    out.push_back({slot, att, t.painted, around(side * kEyeX, kEyeY, 64, 70), [=](cairo_t* cr) {
                     lashPiece(cr, piece, style, c);
                     if (!t.painted && piece <= 2) {
                       // glitter dots along the lash line
                       for (int i = 0; i < 4; ++i) {
                         const double a = M_PI * (0.25 + i * 0.16);
                         starPath(cr, side * kEyeX + std::cos(a) * 44, kEyeY + std::sin(a) * 44, 6, 2.5, 4, 0);
                       }
                       setColor(cr, {1, 1, 1});
                       cairo_fill(cr);
                     }
                   }});
    // Here a tinted pair also gets an untinted gem on the "_unp" slot. Testing t.painted keeps
    // this from adding a second layer to the one an untinted pair has already put there.
    if (t.painted && piece <= 2 && t.number % 3 == 0)
      out.push_back({"eyelids_" + std::to_string(piece) + "_unp", "eyelids_" + std::to_string(piece) + "_unp_" + t.text, false,
                     around(side * kEyeX, kEyeY, 64, 70), [=](cairo_t* cr) {
                       circlePath(cr, side * (kEyeX + 40), kEyeY + 14, 5);
                       setColor(cr, hex(0xbfe9ff));
                       cairo_fill(cr);
                       starPath(cr, side * (kEyeX + 40), kEyeY + 14, 9, 2, 4, 0);
                       setColor(cr, {1, 1, 1});
                       cairo_fill(cr);
                     }});
  }
}

// shadow pieces: 1 left lid, 2 right lid, 3 left wing, 4 right wing
void shadowPiece(cairo_t* cr, int piece, int style, Rgb c, double alpha) {
  const int side = (piece == 1 || piece == 3) ? -1 : 1;
  const double cx = side * kEyeX;
  cairo_new_path(cr);
  if (piece <= 2) {
    // a crescent over the lid: the eye itself stays clear
    cairo_save(cr);
    // A large rectangle with an ellipse inside it, clipped by the even-odd rule, leaves everything
    // except the ellipse. The shadow drawn next can therefore not cover the eye. The rule is set
    // back to winding straight after, so the shape itself fills normally, and the restore at the
    // end drops the clip.
    cairo_rectangle(cr, cx - 200, kEyeY - 200, 400, 400);
    ellipse(cr, cx, kEyeY - 2, 34, 38);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ellipse(cr, cx, kEyeY + 20, 44, 30 + style * 2);
    setColor(cr, c, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  } else {
    cairo_move_to(cr, cx + side * 26, kEyeY + 10);
    cairo_curve_to(cr, cx + side * 50, kEyeY + 40, cx + side * 66, kEyeY + 36, cx + side * 70, kEyeY + 24 + style * 3);
    cairo_curve_to(cr, cx + side * 56, kEyeY + 6, cx + side * 40, kEyeY + 2, cx + side * 26, kEyeY + 10);
    cairo_close_path(cr);
  }
  setColor(cr, c, alpha);
  cairo_fill(cr);
}

// The attachment has the same name whether tinted or not; the slot tells the two apart. So an
// untinted piece 1 is "shadow_col_1_" plus the number on the slot "shadow_col_unp_4".
void shadowLayers(std::vector<Layer>& out, const ThingInfo& t) {
  const int style = t.number % 4;
  for (int piece = 1; piece <= 4; ++piece) {
    const int side = (piece == 1 || piece == 3) ? -1 : 1;
    const std::string att = "shadow_col_" + std::to_string(piece) + "_" + t.text;
    // unpainted shadows show piece k on the slot "shadow_col_unp_" + (5 - k)
    const std::string slot = t.painted ? "shadow_col_" + std::to_string(piece) : "shadow_col_unp_" + std::to_string(5 - piece);
    const Rgb c = t.painted ? kLight : t.own;
    const Rgb c2 = pastel(t.k >> 2);
    out.push_back({slot, att, t.painted, around(side * kEyeX + side * 10, kEyeY + 20, 70, 50), [=](cairo_t* cr) {
                     shadowPiece(cr, piece, style, c, 0.85);
                     if (!t.painted && piece <= 2) {
                       // a two-colour sparkle shadow
                       cairo_save(cr);
                       // Repeats the clip of shadowPiece and then clips to the lid shape as well,
                       // since a second clip narrows the first. What is left is the crescent, and
                       // the rectangle colours only its part above kEyeY + 30. Both ellipses must
                       // match those in shadowPiece.
                       cairo_rectangle(cr, side * kEyeX - 200, kEyeY - 200, 400, 400);
                       ellipse(cr, side * kEyeX, kEyeY - 2, 34, 38);
                       cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                       cairo_clip(cr);
                       cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                       ellipse(cr, side * kEyeX, kEyeY + 20, 44, 30 + style * 2);
                       cairo_clip(cr);
                       cairo_rectangle(cr, side * kEyeX - 50, kEyeY + 30, 100, 40);
                       setColor(cr, c2, 0.8);
                       cairo_fill(cr);
                       cairo_restore(cr);
                     }
                   }});
  }
}

// Splits a pair of eyes by what the game tints. The four helpers below each draw both eyes, and
// the layers at the end combine them in two ways, depending on t.painted.
void eyeLayers(std::vector<Layer>& out, const ThingInfo& t) {
  const int style = t.number % 5;
  const double irisR = 22 + style * 1.6;
  const Rgb own = t.own;
  for (int side = -1; side <= 1; side += 2) {
    (void)side;
  }
  auto sclera = [=](cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
      ellipse(cr, side * kEyeX, kEyeY, 33, 38);
      setColor(cr, {1, 1, 1});
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2);
      setColor(cr, hex(0xd8c8d8));
      cairo_stroke(cr);
    }
  };
  auto iris = [=](cairo_t* cr, Rgb c) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      // The iris is clipped to the same ellipse as the white, because a large iris (up to 28.4 in
      // radius, and set 4 lower and 2 outwards) could otherwise come near or pass its edge.
      ellipse(cr, side * kEyeX, kEyeY, 33, 38);
      cairo_clip(cr);
      circlePath(cr, side * kEyeX + side * 2, kEyeY - 4, irisR);
      fillRadial(cr, side * kEyeX, kEyeY - 10, irisR * 1.2, lighter(c, 0.35), c);
      cairo_restore(cr);
    }
  };
  auto pupil = [=](cairo_t* cr, Rgb c) {
    for (int side = -1; side <= 1; side += 2) {
      if (style == 3)
        heartPathUp(cr, side * kEyeX + side * 2, kEyeY - 4, irisR * 0.9);
      else
        circlePath(cr, side * kEyeX + side * 2, kEyeY - 4, irisR * 0.45);
      setColor(cr, c);
      cairo_fill(cr);
    }
  };
  auto shine = [=](cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
      // The glints shift by the same -9 and +9 in both eyes and are not mirrored, so the light
      // seems to come from one side.
      circlePath(cr, side * kEyeX + side * 2 - 9, kEyeY + 6, 8);
      circlePath(cr, side * kEyeX + side * 2 + 9, kEyeY - 14, 4);
      if (style == 4) starPath(cr, side * kEyeX + 10, kEyeY + 8, 9, 3, 4, 0);
      setColor(cr, {1, 1, 1}, 0.95);
      cairo_fill(cr);
    }
  };
  const Box b{-100, kEyeY - 45, 100, kEyeY + 45};
  const std::string n = t.text;
  // Untinted eyes are finished in this one picture: white, iris and pupil. For tinted eyes it
  // holds the white alone, so that the tint on the slots above does not colour it.
  out.push_back({"mk_eyes_unp", "mk_eyes_" + n + "_unp", false, b, [=](cairo_t* cr) {
                   sclera(cr);
                   if (!t.painted) {
                     iris(cr, own);
                     pupil(cr, hex(0x2a1f3a));
                   }
                 }});
  if (t.painted) {
    // A very light grey iris keeps the gradient while leaving the colour to the tint. The pupil is
    // a picture of its own on another slot, dark enough to stay dark after the multiplication.
    out.push_back({"mk_eyes", "mk_eyes_" + n, true, b, [=](cairo_t* cr) { iris(cr, hex(0xeeeeee)); }});
    out.push_back({"mk_eyes_pupil", "mk_eyes_pupil_" + n, true, b, [=](cairo_t* cr) { pupil(cr, hex(0x3a3040)); }});
  }
  // The glint is added for both sorts of eyes, on an untinted slot above the pupil, so it stays
  // white.
  out.push_back({"mk_eyes_pupil_unp", "mk_eyes_pupil_" + n + "_unp", false, b, [=](cairo_t* cr) { shine(cr); }});
}

// The upper and lower lip are separate slots that share the corners at y = 258 and the line
// between them, with control points at 254. Both curves have to be changed together to keep the
// mouth closed. Tinted lips use "mk_lip_" and others "mk_dec_lip_", and the half width grows from
// 26 to 35 with the style.
void lipLayers(std::vector<Layer>& out, const ThingInfo& t) {
  const int style = t.number % 4;
  const Rgb c = t.painted ? hex(0xf8dde2) : t.own;
  const std::string pre = t.painted ? "mk_lip_" : "mk_dec_lip_";
  const double w = 26 + style * 3;
  out.push_back({pre + "top", pre + "top_" + t.text, t.painted, around(0, 262, 45, 22), [=](cairo_t* cr) {
                   cairo_new_path(cr);
                   cairo_move_to(cr, -w, 258);
                   cairo_curve_to(cr, -w * 0.6, 272, -8, 274, 0, 266);
                   cairo_curve_to(cr, 8, 274, w * 0.6, 272, w, 258);
                   cairo_curve_to(cr, w * 0.4, 254, -w * 0.4, 254, -w, 258);
                   cairo_close_path(cr);
                   softFill(cr, c, 274, 254, 1.5);
                 }});
  out.push_back({pre + "down", pre + "down_" + t.text, t.painted, around(0, 248, 45, 22), [=](cairo_t* cr) {
                   cairo_new_path(cr);
                   cairo_move_to(cr, -w, 258);
                   cairo_curve_to(cr, -w * 0.5, 236 - style * 2, w * 0.5, 236 - style * 2, w, 258);
                   cairo_curve_to(cr, w * 0.4, 254, -w * 0.4, 254, -w, 258);
                   cairo_close_path(cr);
                   softFill(cr, c, 258, 234, 1.5);
                   // This highlight belongs to the lip's own picture, so on tinted lips it takes
                   // the tint as well and comes out as a lighter shade, not as pure white.
                   ellipse(cr, -w * 0.3, 247, 6, 3);
                   setColor(cr, {1, 1, 1}, 0.6);
                   cairo_fill(cr);
                 }});
}

// ---------------------------------------------------------------- hair

// Every style stays within 530 above the girl's middle (the head's own top is at 514), so her
// portrait keeps the whole hair even in a pose that lifts her.
void hairLayers(std::vector<Layer>& out, const ThingInfo& t) {
  // The number picks one of seven cuts for the back hair; the front hair is chosen separately
  // below. The base colour is pale because both big layers are tinted with the hair colour.
  const int style = t.number % 7;  // 0 bob, 1 long, 2 ponytail, 3 pigtails, 4 bun, 5 curly, 6 wavy long
  const Rgb c = hex(0xf6f1e8);
  const Rgb strand = darker(c, 0.12);
  // `length` is the height of the lower edge and not a distance: 250 ends a bob beside the chin,
  // -20 takes long hair to the waist. For the tied and curly styles it just sets where the
  // gradient ends.
  const double length = style == 0 ? 250 : style == 4 ? 330 : (style == 1 || style == 6) ? -20 : 120;
  out.push_back({"mk_hair_back", "mk_hair_back_" + t.text, true, {-260, -60, 260, 560}, [=](cairo_t* cr) {
                   cairo_new_path(cr);
                   if (style == 2) {
                     // The head of hair and the tail are overlapping sub-paths of one path.
                     // outlinedFill then paints them as one shape without a line where the tail
                     // leaves the head.
                     ellipse(cr, 0, 372, 168, 156);
                     capsule(cr, 150, 440, 210, 100, 48, 34);
                   } else if (style == 3) {
                     ellipse(cr, 0, 372, 168, 156);
                     for (int side = -1; side <= 1; side += 2) capsule(cr, side * 165, 420, side * 205, 140, 48, 34);
                   } else if (style == 4) {
                     // a side bun, high at the back of the head
                     ellipse(cr, 0, 372, 165, 154);
                     circlePath(cr, 138, 436, 52);
                   } else if (style == 5) {
                     for (int i = 0; i < 14; ++i) {
                       // The angle works out as pi times (1 + 0.0615 i), from the left side round
                       // below the head to about 1.8 pi. The circles of radius 58 overlap and give
                       // a bumpy edge, and the large ellipse after them fills the middle.
                       const double a = M_PI * (0.1 + i * 0.0615) * 1.0 + M_PI * 0.9;
                       circlePath(cr, std::cos(a) * 150, 360 + std::sin(a) * 150, 58);
                     }
                     ellipse(cr, 0, 296, 190, 232);
                   } else {
                     cairo_move_to(cr, -150, 420);
                     cairo_curve_to(cr, -170, 560, 170, 560, 150, 420);
                     cairo_curve_to(cr, 176, 300, 190, length + 80, 175, length);
                     cairo_curve_to(cr, 100, length - 24, -100, length - 24, -175, length);
                     cairo_curve_to(cr, -190, length + 80, -176, 300, -150, 420);
                     cairo_close_path(cr);
                   }
                   outlinedFill(cr, c, 540, length, 3);
                   if (style == 6 || style == 1) {
                     for (int i = -2; i <= 2; ++i) {
                       cairo_move_to(cr, i * 60.0, 420);
                       cairo_curve_to(cr, i * 66.0 + 20, 260, i * 70.0 - 20, 120, i * 72.0, length + 20);
                     }
                     cairo_set_line_width(cr, 4);
                     setColor(cr, strand);
                     cairo_stroke(cr);
                   }
                 }});
  out.push_back({"mk_hair_up", "mk_hair_up_" + t.text, true, {-190, 260, 190, 545}, [=](cairo_t* cr) {
                   cairo_new_path(cr);
                   // cap over the head with a fringe
                   cairo_move_to(cr, -162, 300);
                   cairo_curve_to(cr, -190, 465, -100, 528, 0, 526);
                   cairo_curve_to(cr, 100, 528, 190, 465, 162, 300);
                   // The added number / 7 shifts the fringe after each round of seven back styles,
                   // so that number 7 has fringe 0 with the bob: (7 + 1) % 4 = 0, and number 14
                   // has (14 + 2) % 4 = 0, while number 0 also has 0 but 21 has (21 + 3) % 4 = 0.
                   const int fringe = (t.number + t.number / 7) % 4;
                   if (fringe == 3) {  // swept to one side
                     cairo_curve_to(cr, 150, 360, 120, 400, 40, 420);
                     cairo_curve_to(cr, -40, 440, -120, 470, -140, 440);
                     cairo_curve_to(cr, -160, 400, -150, 350, -162, 300);
                   } else if (fringe == 0) {
                     cairo_curve_to(cr, 150, 380, 120, 420, 60, 430);
                     cairo_curve_to(cr, 30, 400, -30, 400, -60, 430);
                     cairo_curve_to(cr, -120, 420, -150, 380, -162, 300);
                   } else if (fringe == 1) {
                     cairo_curve_to(cr, 150, 400, 90, 450, 0, 440);
                     cairo_curve_to(cr, -60, 420, -140, 400, -162, 300);
                   } else {
                     for (int i = 0; i < 5; ++i) {
                       const double x0 = 130 - i * 65.0, x1 = x0 - 65;
                       cairo_curve_to(cr, x0 - 10, 400, x1 + 10, 400, x1, 440 - (i % 2) * 16);
                     }
                     cairo_line_to(cr, -162, 300);
                   }
                   cairo_close_path(cr);
                   softFill(cr, c, 540, 300, 3);
                   cairo_move_to(cr, -40, 520);
                   cairo_curve_to(cr, -80, 480, -90, 440, -100, 420);
                   cairo_move_to(cr, 40, 520);
                   cairo_curve_to(cr, 80, 480, 90, 440, 100, 420);
                   cairo_set_line_width(cr, 4);
                   setColor(cr, strand);
                   cairo_stroke(cr);
                   ellipse(cr, -60, 505, 40, 12);
                   setColor(cr, {1, 1, 1}, 0.5);
                   cairo_fill(cr);
                 }});
  if (style == 2 || style == 3 || style == 4) {
    // The tie colour comes from other bits of the seed than the clip below. The ties have a slot
    // of their own without tint, so they keep their colour whatever the hair colour is.
    const Rgb tie = pastel((t.k >> 6) + 1);
    out.push_back({"mk_hair_back_unp", "mk_hair_back_unp_" + t.text, false, {-260, 240, 260, 570}, [=](cairo_t* cr) {
                     // the hair ties of a ponytail, pigtails or bun
                     cairo_new_path(cr);
                     // where the tails come out below the hair over the head
                     if (style == 2)
                       ellipse(cr, 180, 290, 48, 18);
                     else if (style == 3)
                       for (int side = -1; side <= 1; side += 2) ellipse(cr, side * 185, 280, 44, 17);
                     else
                       ellipse(cr, 138, 390, 40, 12);
                     softFill(cr, tie, 560, 260, 2.5);
                   }});
  }
  // About one hairstyle in three carries a clip. Its slot follows the front hair, so it lies on
  // top of it and stays untinted.
  if (t.k % 3 == 0) {
    const Rgb acc = pastel(t.k >> 2);
    out.push_back({"mk_hair_up_unp", "mk_hair_up_unp_" + t.text, false, {60, 430, 200, 540}, [=](cairo_t* cr) {
                     // a hair clip or bow
                     cairo_new_path(cr);
                     cairo_move_to(cr, 130, 485);
                     cairo_curve_to(cr, 80, 530, 80, 440, 130, 485);
                     cairo_curve_to(cr, 180, 530, 180, 440, 130, 485);
                     setColor(cr, acc);
                     cairo_fill_preserve(cr);
                     cairo_set_line_width(cr, 2.5);
                     setColor(cr, darker(acc, 0.3));
                     cairo_stroke(cr);
                     circlePath(cr, 130, 485, 10);
                     setColor(cr, lighter(acc, 0.5));
                     cairo_fill(cr);
                   }});
  }
}

// ---------------------------------------------------------------- accessories

void accessoryLayers(std::vector<Layer>& out, const ThingInfo& t) {
  // Draws the six accessory categories, none of which is tinted. The own colour is chosen by k %
  // 10 and the variant by k % 5, so the two are linked: variant 2 can have pastel 2 or 7. The
  // second colour comes from higher bits. Glasses ignore the variant and use their index.
  const Rgb c = t.own, c2 = pastel(t.k >> 4);
  const int v = static_cast<int>(t.k % 5);
  const std::string n = t.text;
  switch (static_cast<WearCategory>(t.category)) {
    case WearCategory::print:
      out.push_back({"print", "print_" + n, false, around(0, 60, 50, 50), [=](cairo_t* cr) {
                       if (v == 0) shinyHeartUp(cr, 0, 60, 80, c);
                       else if (v == 1) {
                         starPath(cr, 0, 60, 44, 20, 5, M_PI / 2);
                         setColor(cr, c);
                         cairo_fill(cr);
                       } else if (v == 2) {
                         // Three arches inside each other with radii 44, 32 and 20. With a line
                         // width of 11 they leave a gap of one unit. With y up, 0 to pi is the
                         // upper half.
                         for (int i = 0; i < 3; ++i) {
                           cairo_new_path(cr);
                           cairo_arc(cr, 0, 30, 44 - i * 12, 0, M_PI);
                           cairo_set_line_width(cr, 11);
                           setColor(cr, i == 0 ? c : i == 1 ? c2 : Rgb{1, 0.9, 0.4});
                           cairo_stroke(cr);
                         }
                       } else if (v == 3) {
                         for (int i = 0; i < 5; ++i) {
                           const double a = i * 2 * M_PI / 5;
                           circlePath(cr, std::cos(a) * 20, 60 + std::sin(a) * 20, 17);
                         }
                         setColor(cr, c);
                         cairo_fill(cr);
                         circlePath(cr, 0, 60, 12);
                         setColor(cr, hex(0xffe066));
                         cairo_fill(cr);
                       } else {
                         circlePath(cr, 0, 55, 38);
                         setColor(cr, c);
                         cairo_fill(cr);
                         // The two pointed ears are filled with the colour still set from the
                         // round face, since nothing has changed the source in between.
                         for (int side = -1; side <= 1; side += 2) {
                           cairo_move_to(cr, side * 36, 70);
                           cairo_line_to(cr, side * 30, 100);
                           cairo_line_to(cr, side * 14, 86);
                           cairo_close_path(cr);
                         }
                         cairo_fill(cr);
                         circlePath(cr, -13, 60, 5);
                         circlePath(cr, 13, 60, 5);
                         setColor(cr, pal::ink);
                         cairo_fill(cr);
                       }
                     }});
      break;
    case WearCategory::glasses: {
      // Shape and decoration are taken from the index with different rules, so the same shape
      // returns five numbers later with another decoration. Index 1 has shape 1 and decoration 1;
      // index 6 has shape 1 and decoration 7 % 4 = 3.
      const int shape = t.index % 5, deco = (t.index / 5 + t.index) % 4;
      // Adds a lens to the path without painting it. The frame strokes it and the lens layer fills
      // it, so the two pictures fit each other exactly. Shapes 0 and 3 are both round; 3 differs
      // by its dark glass.
      auto lens = [=](cairo_t* cr, int side) {
        if (shape == 0 || shape == 3)
          circlePath(cr, side * kEyeX, kEyeY, 46);
        else if (shape == 1)
          roundedRect(cr, side * kEyeX - 48, kEyeY - 36, 96, 72, 18);
        else if (shape == 2)
          heartPathUp(cr, side * kEyeX, kEyeY - 2, 100);
        else
          starPath(cr, side * kEyeX, kEyeY, 56, 30, 5, M_PI / 2);
      };
      const Box gb{-175, kEyeY - 70, 175, kEyeY + 70};
      out.push_back({"glasses", "glasses_" + n, false, gb, [=](cairo_t* cr) {
                       cairo_new_path(cr);
                       for (int side = -1; side <= 1; side += 2) lens(cr, side);
                       cairo_set_line_width(cr, 8);
                       setColor(cr, c);
                       cairo_stroke(cr);
                       cairo_move_to(cr, -12, kEyeY + 10);
                       cairo_curve_to(cr, -4, kEyeY + 18, 4, kEyeY + 18, 12, kEyeY + 10);
                       cairo_stroke(cr);
                     }});
      // behind the fringe: the arms to the ears and the lenses' colour
      out.push_back({"glasses_dop_back_1", "glasses_dop_1_" + n, false, gb, [=](cairo_t* cr) {
                       cairo_new_path(cr);
                       cairo_move_to(cr, -kEyeX - 44, kEyeY + 10);
                       cairo_line_to(cr, -162, kEyeY + 16);
                       cairo_move_to(cr, kEyeX + 44, kEyeY + 10);
                       cairo_line_to(cr, 162, kEyeY + 16);
                       cairo_set_line_width(cr, 7);
                       cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                       setColor(cr, darker(c, 0.1));
                       cairo_stroke(cr);
                     }});
      out.push_back({"glasses_dop_back_2", "glasses_dop_2_" + n, false, gb, [=](cairo_t* cr) {
                       cairo_new_path(cr);
                       for (int side = -1; side <= 1; side += 2) lens(cr, side);
                       if (shape == 3) {  // sunglasses
                         fillVertical(cr, kEyeY + 46, kEyeY - 46, hex(0x4a3a5a), hex(0x8a6a9a), 0.7);
                       } else {
                         setColor(cr, lighter(c, 0.7), 0.3);
                         cairo_fill(cr);
                       }
                     }});
      // in front: the glints on the lenses and the frame's decorations
      out.push_back({"glasses_dop_front_1", "glasses_dop_1_" + n, false, gb, [=](cairo_t* cr) {
                       for (int side = -1; side <= 1; side += 2) {
                         cairo_new_path(cr);
                         cairo_arc(cr, side * kEyeX, kEyeY, 30, M_PI * 0.55, M_PI * 0.85);
                         cairo_set_line_width(cr, 6);
                         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                         setColor(cr, {1, 1, 1}, 0.8);
                         cairo_stroke(cr);
                         circlePath(cr, side * kEyeX + 18, kEyeY - 18, 4);
                         cairo_fill(cr);
                       }
                     }});
      out.push_back({"glasses_dop_front_2", "glasses_dop_2_" + n, false, gb, [=](cairo_t* cr) {
                       for (int side = -1; side <= 1; side += 2) {
                         // The outer upper corner of a lens, mirrored by side. The gem, heart and
                         // flower are placed around it; the row of dots is centred above the lens
                         // instead.
                         const double x = side * (kEyeX + 40), y = kEyeY + 34;
                         if (deco == 0) {  // gems at the corners
                           starPath(cr, x, y, 13, 6, 4, 0);
                           setColor(cr, {1, 1, 1});
                           cairo_fill(cr);
                           circlePath(cr, x, y, 5);
                           setColor(cr, c2);
                           cairo_fill(cr);
                         } else if (deco == 1) {  // little hearts
                           shinyHeartUp(cr, x, y, 24, c2);
                         } else if (deco == 2) {  // a row of dots along the top
                           for (int j = -1; j <= 1; ++j) circlePath(cr, side * kEyeX + j * 18.0, kEyeY + 50, 5);
                           setColor(cr, c2);
                           cairo_fill(cr);
                         } else {  // a flower at the outer corner
                           for (int p = 0; p < 5; ++p) {
                             const double a = p * 2 * M_PI / 5;
                             circlePath(cr, x + std::cos(a) * 9, y + std::sin(a) * 9, 7);
                           }
                           setColor(cr, c2);
                           cairo_fill(cr);
                           circlePath(cr, x, y, 5);
                           setColor(cr, hex(0xffe066));
                           cairo_fill(cr);
                         }
                       }
                     }});
      break;
    }
    case WearCategory::bezel:
      out.push_back({"bezel", "bezel_" + n, false, {-190, 380, 190, 600}, [=](cairo_t* cr) {
                       cairo_new_path(cr);
                       // The band is an arc around a point inside the head and ends a little above
                       // the horizontal on both sides. It is stroked with a round cap, and the
                       // ornament is painted after it in the same picture so that it sits on the
                       // band.
                       cairo_arc(cr, 0, 360, 168, M_PI * 0.12, M_PI * 0.88);
                       cairo_set_line_width(cr, 18);
                       cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                       setColor(cr, c);
                       cairo_stroke(cr);
                       if (v == 0) {  // bow
                         cairo_move_to(cr, 70, 510);
                         cairo_curve_to(cr, 20, 560, 20, 470, 70, 510);
                         cairo_curve_to(cr, 120, 560, 120, 470, 70, 510);
                         setColor(cr, c2);
                         cairo_fill(cr);
                       } else if (v == 1) {  // cat ears
                         for (int side = -1; side <= 1; side += 2) {
                           cairo_move_to(cr, side * 60, 500);
                           cairo_line_to(cr, side * 100, 590);
                           cairo_line_to(cr, side * 130, 470);
                           cairo_close_path(cr);
                         }
                         setColor(cr, c);
                         cairo_fill(cr);
                       } else if (v == 2) {  // crown
                         cairo_move_to(cr, -70, 505);
                         for (int i = 0; i < 5; ++i) {
                           cairo_line_to(cr, -70 + i * 35.0 + 17, 580);
                           cairo_line_to(cr, -70 + (i + 1) * 35.0, 515);
                         }
                         cairo_close_path(cr);
                         setColor(cr, hex(0xffd23f));
                         cairo_fill(cr);
                       } else if (v == 3) {  // flowers
                         for (int i = -1; i <= 1; ++i) {
                           for (int p = 0; p < 5; ++p) {
                             const double a = p * 2 * M_PI / 5;
                             circlePath(cr, i * 60 + std::cos(a) * 14, 520 - std::abs(i) * 14 + std::sin(a) * 14, 11);
                           }
                           setColor(cr, c2);
                           cairo_fill(cr);
                         }
                       } else {  // hearts
                         for (int i = -1; i <= 1; ++i) shinyHeartUp(cr, i * 62, 522 - std::abs(i) * 14, 40, c2);
                       }
                     }});
      break;
    case WearCategory::earring:
      for (int side = -1; side <= 1; side += 2) {
        const std::string slot = side < 0 ? "earring_left" : "earring_right";
        out.push_back({slot, slot + "_" + n, false, {side * 150.0 - 40, 200, side * 150.0 + 40, 320}, [=](cairo_t* cr) {
                         // The point where an earring hangs from the lobe. The longer variants are
                         // all placed downwards from y, so moving this one point moves them
                         // together with their hooks.
                         const double x = side * 152, y = 302;
                         if (v == 0) {
                           circlePath(cr, x, y, 9);
                           setColor(cr, c);
                           cairo_fill(cr);
                         } else if (v == 1) {
                           cairo_new_path(cr);
                           cairo_arc(cr, x, y - 26, 26, 0, 2 * M_PI);
                           cairo_set_line_width(cr, 6);
                           setColor(cr, c);
                           cairo_stroke(cr);
                         } else if (v == 2) {
                           cairo_move_to(cr, x, y);
                           cairo_line_to(cr, x, y - 30);
                           cairo_set_line_width(cr, 3);
                           setColor(cr, hex(0xffd23f));
                           cairo_stroke(cr);
                           shinyHeartUp(cr, x, y - 44, 30, c);
                         } else if (v == 3) {
                           starPath(cr, x, y - 16, 20, 8, 5, M_PI / 2);
                           setColor(cr, c);
                           cairo_fill(cr);
                         } else {
                           circlePath(cr, x, y, 6);
                           ellipse(cr, x, y - 34, 12, 20);
                           setColor(cr, c);
                           cairo_fill(cr);
                         }
                       }});
      }
      break;
    case WearCategory::necklace:
      // the chain lies on the clothes; the pendant hangs in front of everything
      out.push_back({"necklace", "necklace_" + n, false, {-70, 60, 70, 180}, [=](cairo_t* cr) {
                       cairo_new_path(cr);
                       cairo_move_to(cr, -40, 168);
                       cairo_curve_to(cr, -36, 120, 36, 120, 40, 168);
                       // Variant 4 is a thick band in the thing's colour without a pendant, so its
                       // front picture stays empty. The others have a thin golden chain.
                       cairo_set_line_width(cr, v == 4 ? 9 : 4);
                       cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                       setColor(cr, v == 4 ? c : hex(0xffd23f));
                       cairo_stroke(cr);
                     }});
      out.push_back({"necklace_front", "necklace_" + n, false, {-70, 60, 70, 180}, [=](cairo_t* cr) {
                       cairo_new_path(cr);
                       if (v == 0) shinyHeartUp(cr, 0, 112, 34, c);
                       else if (v == 1) {
                         starPath(cr, 0, 112, 20, 8, 5, M_PI / 2);
                         setColor(cr, c);
                         cairo_fill(cr);
                       } else if (v == 2) {
                         // Seven pearls spread evenly to both sides of the lowest point at 1.5 pi,
                         // on a circle of radius 48, so they follow the hanging chain.
                         for (int i = -3; i <= 3; ++i) {
                           const double a = M_PI * 1.5 + i * 0.22;
                           circlePath(cr, std::cos(a) * 48, 170 + std::sin(a) * 48 + 6, 7);
                         }
                         setColor(cr, {1, 1, 1});
                         cairo_fill(cr);
                       } else if (v == 3) {
                         circlePath(cr, 0, 114, 14);
                         setColor(cr, c);
                         cairo_fill(cr);
                       }
                     }});
      break;
    case WearCategory::bracelet:
      for (int side = -1; side <= 1; side += 2) {
        const std::string slot = side < 0 ? "bracelet_left" : "bracelet_right";
        out.push_back({slot, slot + "_" + n, false, {side * 121.0 - 35, -115, side * 121.0 + 35, -70}, [=](cairo_t* cr) {
                         roundedRect(cr, side * 121 - 27, -102, 54, 18, 9);
                         setColor(cr, c);
                         cairo_fill(cr);
                         // Variants 0, 2 and 4 get three white beads, 1 and 3 a small heart.
                         if (v % 2 == 0) {
                           for (int i = -1; i <= 1; ++i) circlePath(cr, side * 121 + i * 16.0, -93, 5);
                           setColor(cr, {1, 1, 1});
                           cairo_fill(cr);
                         } else {
                           shinyHeartUp(cr, side * 121, -93, 18, c2);
                         }
                       }});
      }
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- things

ThingInfo infoOf(const stThing& thing) {
  // Translates a catalogue entry into what the drawing needs. The rest of the code asks t.painted
  // and not the catalogue, so the question of what the game tints is settled here.
  ThingInfo t;
  t.category = static_cast<int>(thing.category);
  t.index = thing.attachmentIndex;
  // Untinted lips have catalogue indexes that start above 100: index 103 is drawn and named as
  // number 3. The seed and the icon still use 103, so it differs from the painted lip 3, and its
  // layers go on other slots.
  t.number = (thing.category == WearCategory::lip && thing.slot == BodySlot::unpaintedLips) ? thing.attachmentIndex - 100
                                                                                            : thing.attachmentIndex;
  t.text = std::to_string(t.number);
  // The seed depends on nothing but category and index, so a thing looks the same on each run and
  // in each picture. The colour is then derived from the seed.
  t.k = hash32(static_cast<std::uint32_t>(t.category) + 101, static_cast<std::uint32_t>(t.index));
  t.own = pastel(t.k);
  switch (thing.category) {
    case WearCategory::lashesShad:
    case WearCategory::eyes:
    case WearCategory::lip:
    case WearCategory::lashes:
      t.painted = thing.paletteShow;
      break;
    case WearCategory::brow:
    case WearCategory::hair:
      t.painted = true;  // hair and brows take the hair colour
      break;
    case WearCategory::print:
    case WearCategory::glasses:
    case WearCategory::bezel:
    case WearCategory::earring:
    case WearCategory::necklace:
    case WearCategory::bracelet:
      t.painted = false;
      break;
    default:  // clothes: light when the game tints them, else in their own colour
      t.painted = thing.paletteShow || thing.startThingColor != kColourWhite;
      break;
  }
  // Untinted eyes and lashes override the pastel with colours that can be seen on a face: green or
  // violet eyes by odd or even index, and darkened lashes.
  if (thing.category == WearCategory::eyes && !t.painted) t.own = (t.index % 2) ? hex(0x6bbf7a) : hex(0x9a6ad6);
  if (thing.category == WearCategory::lashes && !t.painted) t.own = darker(pastel(t.k), 0.35);
  return t;
}

// The layers only a full or a dress has: waist sash or belt, bib, back bow, gloves, a handbag.
void fullExtras(std::vector<Layer>& out, const ThingInfo& t, bool dress) {
  // Adds the parts that a plain top or bottom does not have. Which ones appear is decided by
  // remainders of the index by 2, 3, 4 and 5, so they combine differently from one number to the
  // next. Dresses and fulls go through separate branches and may therefore use the same slot for
  // different things.
  const Rgb c = baseOf(t), detailC = detailOf(t);
  const std::string n = t.text;
  const int i = t.index;
  // The attachment is passed in full because these names do not follow one rule: the slot
  // "body_front_unp_f_98" takes "body_front_unp_f_" plus the number, and "butt_takeup_unp" takes
  // an added "f_".
  auto add = [&](const std::string& slot, const std::string& att, bool painted, Box b, std::function<void(cairo_t*)> p) {
    out.push_back({clothes(slot), clothes(att), painted, b, std::move(p)});
  };
  if (dress) {
    add("butt_takeup_unp", "butt_takeup_unp_f_" + n, false, {-120, -60, 120, 20}, [=](cairo_t* cr) {
      roundedRect(cr, -74, -34, 148, 24, 10);  // a sash with a bow at the side
      softFill(cr, detailC, -10, -34, 2);
      if (i % 2 == 0) {
        const double x = 56, y = -22;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 34, y + 26, x - 34, y - 26, x, y);
        cairo_curve_to(cr, x + 34, y + 26, x + 34, y - 26, x, y);
        softFill(cr, detailC, y + 20, y - 20, 2);
      }
    });
    if (i % 3 == 0)
      add("body_back_top_unp_f", "body_back_top_unp_f_" + n, false, {-170, -80, 170, 40}, [=](cairo_t* cr) {
        for (int side = -1; side <= 1; side += 2) {  // a big bow tied at the back
          cairo_new_path(cr);
          cairo_move_to(cr, side * 60, -20);
          cairo_curve_to(cr, side * 150, 40, side * 170, -60, side * 60, -30);
          cairo_close_path(cr);
          softFill(cr, detailC, 20, -60, 2.5);
        }
      });
    if (i % 3 == 1)
      add("body_unp_f_y", "body_unp_f_y_" + n, false, {-100, 100, 0, 190}, [=](cairo_t* cr) {
        for (int p = 0; p < 5; ++p) {  // a flower on the shoulder
          const double a = p * 2 * M_PI / 5;
          circlePath(cr, -62 + std::cos(a) * 14, 150 + std::sin(a) * 14, 11);
        }
        setColor(cr, detailC);
        cairo_fill(cr);
        circlePath(cr, -62, 150, 9);
        setColor(cr, hex(0xffe066));
        cairo_fill(cr);
      });
    if (i % 5 == 2)
      for (int side = -1; side <= 1; side += 2) {
        const std::string S = side < 0 ? "left" : "right";
        add("arm_" + S + "3_unp_f", "arm_" + S + "3_unp_f_" + n, false, {side * 122.0 - 40, -185, side * 122.0 + 40, -50},
            [=](cairo_t* cr) {  // party gloves over the hands
              // Hand and wrist are two overlapping shapes in one path, filled together. The slot
              // comes after the sleeves, so a glove covers the end of a long sleeve.
              ellipse(cr, side * 123, -138, 26, 35);
              capsule(cr, side * 119, -70, side * 122, -110, 22, 22);
              softFill(cr, {1, 1, 1}, -60, -175, 2);
            });
      }
    if (i % 4 == 3) {
      // The bag is tinted with the dress, and its clasp is a second, untinted layer so that it
      // stays golden. Both have the same box and the clasp's slot comes right after the bag's.
      add("arm_left2_top_f", "arm_left2_top_f_" + n, true, {-200, -110, -90, 20}, [=](cairo_t* cr) {
        cairo_new_path(cr);  // a little handbag over the arm
        cairo_arc(cr, -140, -40, 30, 0, M_PI);
        cairo_set_line_width(cr, 6);
        setColor(cr, darker(c, 0.2));
        cairo_stroke(cr);
        roundedRect(cr, -180, -100, 80, 60, 14);
        softFill(cr, c, -40, -100, 3);
      });
      add("arm_left2_top_unp_f", "arm_left2_top_unp_f_" + n, false, {-200, -110, -90, 20}, [=](cairo_t* cr) {
        circlePath(cr, -140, -52, 8);
        setColor(cr, hex(0xffd23f));
        cairo_fill(cr);
      });
    }
  } else {
    if (i % 2 == 0) {
      // The slot is the one that carries the shoulder flower of a dress. Both cannot occur in one
      // thing, as the flower is added in the other branch.
      add("body_unp_f_y", "body_unp_f_y_" + n, false, {-90, 0, 90, 180}, [=](cairo_t* cr) {
        for (int side = -1; side <= 1; side += 2) {  // the straps and buttons of overalls
          roundedRect(cr, side * 44 - 11, 30, 22, 140, 10);
          setColor(cr, lighter(detailC, 0.2));
          cairo_fill(cr);
          circlePath(cr, side * 44, 44, 8);
          setColor(cr, hex(0xffd23f));
          cairo_fill(cr);
        }
      });
    }
    add("body_unp_f_b", "body_unp_f_b_" + n, false, {-60, -30, 60, 60}, [=](cairo_t* cr) {
      roundedRect(cr, -36, -10, 72, 56, 12);  // a bib pocket
      setColor(cr, detailC);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2);
      setColor(cr, darker(detailC, 0.3));
      cairo_stroke(cr);
    });
    add("butt_takeup_unp", "butt_takeup_unp_f_" + n, false, {-90, -50, 90, 0}, [=](cairo_t* cr) {
      roundedRect(cr, -76, -34, 152, 20, 8);  // a belt
      softFill(cr, darker(detailC, 0.2), -14, -34, 2);
    });
  }
  // The full-only layers, on some fulls and dresses.
  if (!dress && i % 2 == 1)
    add("body_back_vorot_unp", "body_back_vorot_unp_f_" + n, false, {-110, 90, 110, 200}, [=](cairo_t* cr) {
      roundedRect(cr, -92, 104, 184, 84, 22);  // a sailor collar, seen behind the shoulders
      softFill(cr, {1, 1, 1}, 188, 104, 2.5);
      roundedRect(cr, -84, 114, 168, 10, 5);
      setColor(cr, detailC);
      cairo_fill(cr);
    });
  if (!dress && i % 3 == 0)
    add("body_front_unp_f_98", "body_front_unp_f_" + n, false, {10, 70, 80, 140}, [=](cairo_t* cr) {
      heartPathUp(cr, 44, 104, 36);  // a heart brooch on the chest
      softFill(cr, hex(0xff6f91), 126, 84, 2);
    });
  if (dress && i % 3 == 2)
    add("butt_unp_top", "butt_unp_top_f_" + n, false, {-60, -60, 60, 20}, [=](cairo_t* cr) {
      cairo_new_path(cr);  // a bow at the front of the waist
      cairo_move_to(cr, 0, -20);
      cairo_curve_to(cr, -46, 8, -46, -48, 0, -20);
      cairo_curve_to(cr, 46, 8, 46, -48, 0, -20);
      softFill(cr, detailC, 0, -44, 2);
      circlePath(cr, 0, -20, 9);
      setColor(cr, darker(detailC, 0.25));
      cairo_fill(cr);
    });
  if (dress && i % 4 == 1)
    add("arm_left2_back_f", "arm_left2_back_" + n, false, {-270, -150, -170, 20}, [=](cairo_t* cr) {
      cairo_new_path(cr);  // a ribbon tied at the wrist, trailing behind the forearm
      cairo_move_to(cr, -118, -4);
      cairo_curve_to(cr, -190, -20, -250, -70, -236, -138);
      cairo_curve_to(cr, -226, -80, -176, -44, -122, -34);
      cairo_close_path(cr);
      softFill(cr, detailC, -4, -138, 2);
    });
}

// Sends a thing to the function that draws its category. The result is a list of undrawn layers,
// used alike for the skeleton's pictures, the icons, the badges and the start girls, so these
// cannot drift apart.
std::vector<Layer> thingLayers(const ThingInfo& t) {
  std::vector<Layer> out;
  const std::uint32_t k = t.k;
  switch (static_cast<WearCategory>(t.category)) {
    case WearCategory::top:
      topLayers(out, t, topStyleOf(t.index, k), "");
      break;
    case WearCategory::bottom:
      bottomLayers(out, t, bottomStyleOf(t.index, k), "");
      break;
    case WearCategory::full: {
      // jumpsuits and overalls: a top and trousers or shorts in one piece
      TopStyle top = topStyleOf(t.index, k);
      // Starts from the top that this index would give and resets what does not fit a one-piece:
      // the hem goes to a fixed -40, below the waist at -20 so that the two overlap, and frills,
      // hoods and back bows are taken out.
      top.hem = -40;
      top.hemKind = 0;
      top.back = 0;
      topLayers(out, t, top, "f_");
      BottomStyle bottom = bottomStyleOf(t.index, k);
      // One third of the fulls have shorts, one third straight and one third flared trousers:
      // indexes 3, 4 and 5 give kinds 1, 2 and 5. The pattern is copied from the top so that both
      // halves look like one piece of cloth.
      bottom.kind = t.index % 3 == 0 ? 1 : t.index % 3 == 1 ? 2 : 5;
      bottom.patternKind = top.patternKind;
      bottom.pockets = true;
      bottomLayers(out, t, bottom, "f_", -20);
      fullExtras(out, t, false);
      break;
    }
    case WearCategory::dress: {
      TopStyle top = topStyleOf(t.index, k);
      top.hem = -30;
      top.hemKind = 0;
      top.back = 0;
      topLayers(out, t, top, "f_");
      BottomStyle skirt = bottomStyleOf(t.index, k);
      const int kinds[4] = {0, 3, 4, 0};
      // The plain skirt is listed twice in the table, so two of four dresses get it, one a tutu
      // and one tiers. Its length is then 190, 240 or 290, longer than for separate skirts.
      skirt.kind = kinds[t.index % 4];
      skirt.length = skirt.kind == 3 ? 150 : skirt.kind == 4 ? 300 : 190.0 + (t.index % 3) * 50;
      skirt.flare = skirt.kind == 3 ? 100 : 30.0 + (t.index % 3) * 22;
      skirt.patternKind = top.patternKind;
      // "butt_top" puts the skirt above the bodice, whose hem at -30 is below the skirt's waist at
      // -20 and is covered by it. With any other slot of the hip the bodice's edge would lie
      // across the skirt.
      bottomLayers(out, t, skirt, "f_", -20, "butt_top");
      fullExtras(out, t, true);
      break;
    }
    case WearCategory::shoes:
      shoeLayers(out, t);
      break;
    case WearCategory::brow:
      browLayers(out, t);
      break;
    case WearCategory::lashes:
      lashLayers(out, t);
      break;
    case WearCategory::lashesShad:
      shadowLayers(out, t);
      break;
    case WearCategory::eyes:
      eyeLayers(out, t);
      break;
    case WearCategory::lip:
      lipLayers(out, t);
      break;
    case WearCategory::hair:
      hairLayers(out, t);
      break;
    default:
      accessoryLayers(out, t);
      break;
  }
  return out;
}

// The six start outfits "ss_1".."ss_6": a tee and shorts in their own soft colours.
std::vector<Layer> startOutfitLayers(int k) {
  // k has to be between 1 and 6, as it indexes both tables without a check.
  const Rgb tops[6] = {hex(0xffb3d1), hex(0xb3d9ff), hex(0xd7c2ff), hex(0xb8f0d2), hex(0xffe3a3), hex(0xffc2b3)};
  const Rgb bottoms[6] = {hex(0xc2a8ff), hex(0xffc2de), hex(0x9fd6ff), hex(0xffb3c7), hex(0xa8e6cf), hex(0xb3c7ff)};
  ThingInfo t;
  t.text = "ss_" + std::to_string(k);
  t.painted = false;
  t.k = hash32(900, k);
  std::vector<Layer> out;
  t.own = tops[k - 1];
  TopStyle top;
  top.sleeves = 2;
  top.hem = -40;
  top.neck = k % 2 ? 0 : 2;
  top.patternKind = k % 3 == 0 ? 2 : 0;
  top.detail = 1;
  topLayers(out, t, top, "");
  // The same ThingInfo is reused with a new colour. The layers made above are not affected,
  // because their closures copied the colour and the info when they were created.
  t.own = bottoms[k - 1];
  BottomStyle bottom;
  bottom.kind = 1;
  bottom.patternKind = k % 2 ? 1 : 0;
  bottomLayers(out, t, bottom, "");
  return out;
}

// Top 0 and bottom 0: a plain white tee and pale shorts.
std::vector<Layer> basicOutfitLayers() {
  // Same build as a start outfit, but named "0" and with the default styles: round neck, straight
  // hem, no pattern and no detail.
  ThingInfo t;
  t.text = "0";
  t.painted = false;
  t.k = hash32(900, 0);
  std::vector<Layer> out;
  t.own = hex(0xfbf8fc);
  TopStyle top;
  top.sleeves = 2;
  top.hem = -40;
  topLayers(out, t, top, "");
  t.own = hex(0xc9d6ea);
  BottomStyle bottom;
  bottom.kind = 1;
  bottomLayers(out, t, bottom, "");
  return out;
}

// What only the setup look shows, on the layers that a bottom or full empties and that no
// operation names: the trim of a lace vest at the neckline, ankle socks and a watch.
std::vector<Layer> setupOnlyLayers() {
  // Here the attachment bears the full name of its slot, without a number. setupAttachments takes
  // its entries for these slots from this list, so a layer added here is shown in the setup pose
  // without further work.
  std::vector<Layer> out;
  out.push_back({clothes("body_under_unp_f_y"), clothes("body_under_unp_f_y"), false, {-60, 140, 60, 200},
                 [](cairo_t* cr) {
                   cairo_new_path(cr);
                   cairo_move_to(cr, -46, 178);
                   cairo_curve_to(cr, -30, 146, 30, 146, 46, 178);
                   cairo_set_line_width(cr, 12);
                   setColor(cr, {1, 1, 1});
                   cairo_stroke(cr);
                 }});
  for (int side = -1; side <= 1; side += 2) {
    const std::string slot = side < 0 ? "leg_left2_back_unp_f" : "leg_right2_back_unp_f";
    out.push_back({clothes(slot), clothes(slot), false, {side * 50.0 - 36, -495, side * 50.0 + 36, -410},
                   [side](cairo_t* cr) {
                     capsule(cr, side * 50, -430, side * 50, -478, 25, 23);
                     softFill(cr, {1, 1, 1}, -420, -482, 2);
                     roundedRect(cr, side * 50 - 26, -438, 52, 10, 5);
                     setColor(cr, hex(0xff9fc6));
                     cairo_fill(cr);
                   }});
  }
  out.push_back({clothes("arm_left2_top_24"), clothes("arm_left2_top_24"), false, {-160, -110, -80, -60},
                 [](cairo_t* cr) {
                   roundedRect(cr, -146, -98, 52, 22, 8);  // the watch strap
                   softFill(cr, hex(0x8fc8ff), -76, -98, 2);
                 }});
  out.push_back({clothes("arm_left2_unp_24"), clothes("arm_left2_unp_24"), false, {-140, -105, -100, -68},
                 [](cairo_t* cr) {
                   circlePath(cr, -120, -87, 13);  // its face
                   softFill(cr, {1, 1, 1}, -74, -100, 2.5);
                 }});
  return out;
}

// The under-layer a new girl wears until her first full or dress.
std::vector<Layer> takeupLayers() {
  return {{clothes("body_takeup"), clothes("body_takeup"), true, {-110, -60, 110, 200}, [](cairo_t* cr) {
             // The shoulders are 86 wide instead of the 98 of a normal top, so a top worn over it
             // hides it. It is marked as painted but is almost white.
             torsoPath(cr, -45, 0, 0, 86);
             softFill(cr, hex(0xfdf6fa), 180, -45, 2);
           }}};
}

// ---------------------------------------------------------------- rendering layers

struct Rendered {
  // Holds a canvas together with its place in the world. Canvas cannot be copied, so render
  // returns the whole thing through a unique_ptr.
  Canvas canvas;
  Box box;
  Rendered(int w, int h, Box b) : canvas(w, h), box(b) {}
};

std::unique_ptr<Rendered> render(const Layer& l) {
  // One world unit is one pixel, and fractions are rounded up so that the last column and row are
  // not lost.
  const int w = static_cast<int>(std::ceil(l.box.x1 - l.box.x0)), h = static_cast<int>(std::ceil(l.box.y1 - l.box.y0));
  auto r = std::make_unique<Rendered>(w, h, l.box);
  cairo_t* cr = r->canvas.cr();
  // Maps world (x, y) to pixel (x - x0, y1 - y): in a box whose left edge is -110 and whose top is
  // 240, the girl's origin falls on pixel (110, 240). The move has to come before the flip, as
  // cairo applies the later call to the drawing first.
  cairo_translate(cr, -l.box.x0, l.box.y1);
  cairo_scale(cr, 1, -1);
  l.paint(cr);
  return r;
}

// Multiplies an image by a colour (premultiplied ARGB keeps alpha).
void tintImage(cairo_surface_t* s, Rgb c) {
  // cairo may still hold drawing back, so it has to be flushed before the pixels are read
  // directly, and told at the end that they have changed. Rows are addressed through the stride,
  // which may be larger than four bytes per pixel times the width.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  unsigned char* d = cairo_image_surface_get_data(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(d + y * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      // With premultiplied colour, scaling the channels by a factor from 0 to 1 keeps them at or
      // below alpha, so the pixel stays valid and alpha needs no change. Factors above 1 would
      // break that and could spill into the next channel.
      const std::uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      row[x] = (a << 24) | (static_cast<std::uint32_t>(r * c.r) << 16) | (static_cast<std::uint32_t>(g * c.g) << 8) |
               static_cast<std::uint32_t>(b * c.b);
    }
  }
  cairo_surface_mark_dirty(s);
}

// Red is in the lowest byte, the reverse of hex(). The first preset's hair colour 5727382 gives
// red 150, green 100 and blue 87, a warm brown; read the other way round it would turn bluish.
Rgb engineColour(int c) { return {(c & 255) / 255.0, ((c >> 8) & 255) / 255.0, ((c >> 16) & 255) / 255.0}; }

// Composes layers (with optional tints per slot) into a canvas: world (0,0) maps to (ox, oy)
// and a world unit to `scale` pixels.
void compose(cairo_t* cr, const std::vector<const Layer*>& layers, const std::map<std::string, Rgb>& tints,
             double ox, double oy, double scale) {
  // Draws each layer at full size, tints it and then scales it into place. The tint is looked up
  // by slot and not by attachment, and applies to painted layers alone; a slot without an entry
  // keeps its pale base colour. The caller's operator stays in force while painting, which
  // thingIcons uses to cut shapes away.
  for (const Layer* l : layers) {
    auto r = render(*l);
    if (l->painted) {
      auto it = tints.find(l->slot);
      if (it != tints.end()) tintImage(r->canvas.surface(), it->second);
    }
    cairo_save(cr);
    // Places the picture's upper left corner, which is the world point (x0, y1). The height is
    // subtracted because the target canvas counts y downwards.
    cairo_translate(cr, ox + l->box.x0 * scale, oy - l->box.y1 * scale);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, r->canvas.surface(), 0, 0);
    // The filter belongs to the source pattern just made by the line above, so it has to be set
    // again for each layer and after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

// Sorts layers by the skeleton's draw order.
std::vector<const Layer*> inDrawOrder(const std::vector<SlotDef>& order, const std::vector<Layer>& layers) {
  // Returns pointers into `layers`, so that vector must stay alive and unchanged while the result
  // is in use. Layers on one slot keep their given order. A layer whose slot is not in the list is
  // left out without a word.
  std::vector<const Layer*> out;
  for (const auto& s : order)
    for (const auto& l : layers)
      if (l.slot == s.name) out.push_back(&l);
  return out;
}

// ---------------------------------------------------------------- the skeleton file

struct Region {
  // x and y are the centre of the cropped picture relative to its bone, w and h its size in
  // pixels, which equal world units.
  std::string skin, slot, att, path;
  double x, y, w, h;
};

// Collects the regions from the drawing jobs for the final job that writes the skeleton. Both
// methods take the lock, so jobs may add from several threads.
class GirlFile {
public:
  // Two layers under one name would race for one picture file: that is a fault of the drawing.
  void add(Region r) {
    std::lock_guard<std::mutex> lock(m_);
    // The key joins skin, slot and attachment, since the same attachment name is used on purpose
    // on several slots. set::insert reports whether the key was new, so the test and the entry are
    // one step under the lock.
    if (!names_.insert(r.skin + "|" + r.slot + "|" + r.att).second)
      throw std::runtime_error("two pictures for " + r.slot + ": " + r.att);
    regions_.push_back(std::move(r));
  }
  std::vector<Region> regions() {
    std::lock_guard<std::mutex> lock(m_);
    auto out = regions_;
    // Jobs may finish in any order, so the list is sorted by skin, slot and attachment to make the
    // skeleton file come out the same on each run. As add() allows no two equal keys, the order is
    // fully determined. A sorted copy is returned and the stored list stays as it is.
    std::sort(out.begin(), out.end(), [](const Region& a, const Region& b) {
      return std::tie(a.skin, a.slot, a.att) < std::tie(b.skin, b.slot, b.att);
    });
    return out;
  }

private:
  std::mutex m_;
  std::vector<Region> regions_;
  std::set<std::string> names_;
};

const std::string kGirlDir = "sprites/res/spMainGirl/";

std::string imagePathOf(const std::string& slot, const std::string& att) {
  // Drops the folder part of the attachment: "clothes/body_12" on the slot "clothes/body" becomes
  // "clothes/body/body_12". Without a slash rfind returns npos, and npos + 1 wraps to 0, which
  // keeps the whole name.
  std::string base = att.substr(att.rfind('/') + 1);
  return slot + "/" + base;
}

// Writes a layer's image and records its region (in its bone's space).
void writeLayer(const Pack& pack, GirlFile& file, const std::vector<SlotDef>& order, const Layer& l,
                const std::string& skin, const std::string& pathOverride = "") {
  // Draws one layer, stores its cropped picture and records where it belongs. The override lets
  // the six faces write to folders of their own, since their slot and attachment names are the
  // same for each face.
  auto r = render(l);
  const std::string path = pathOverride.empty() ? imagePathOf(l.slot, l.att) : pathOverride;
  const Cropped c = writeCropped(pack, kGirlDir + path + ".png", r->canvas);
  // The centre of the box, moved by the offsets of the crop; dy is subtracted because image rows
  // run downwards. Taking away the bone's position gives the place relative to the bone. For the
  // torso skin, leaving out the crop, the box centre is (0, 50) and the bone is at (0, -70), so
  // the offset is (0, 120).
  const double wx = (l.box.x0 + l.box.x1) / 2 + c.dx, wy = (l.box.y0 + l.box.y1) / 2 - c.dy;
  const BoneDef& b = boneDef(boneOfSlot(order, l.slot));
  file.add({skin, l.slot, l.att, path, wx - b.wx, wy - b.wy, static_cast<double>(c.w), static_cast<double>(c.h)});
}

// Setup pose of the skeleton: what a new girl shows.
const std::map<std::string, std::string>& setupAttachments() {
  // Built once at the first call and shared afterwards. The names must match attachments that the
  // jobs really write, because nothing here checks them against the recorded regions.
  static const std::map<std::string, std::string> m = [] {
    std::map<std::string, std::string> s;
    for (const char* n : {"body", "mk_head", "ear_l_1", "ear_r_1"}) s[n] = n;
    for (const char* side : {"left", "right"}) {
      const std::string S = side;
      for (const std::string& p : {"skin_arm_" + S + "1", "skin_arm_" + S + "2", "skin_hand_" + S,
                                   "skin_leg_" + S + "1", "skin_leg_" + S + "2", "skin_foot_" + S})
        s[p] = p;
    }
    s["clothes/body_takeup"] = "clothes/body_takeup";
    // Runs the layer functions just to read their slot and attachment names; nothing is drawn.
    // That way the setup pose follows when a start outfit gains or loses a layer.
    for (const Layer& l : setupOnlyLayers()) s[l.slot] = l.att;
    s["mk_brow_l"] = "mk_brow_l_11";
    s["mk_brow_r"] = "mk_brow_r_11";
    for (int i = 1; i <= 2; ++i) s["eyelids_" + std::to_string(i)] = "eyelids_" + std::to_string(i) + "_0";
    s["mk_eyes_unp"] = "mk_eyes_6_unp";
    s["mk_eyes"] = "mk_eyes_6";
    s["mk_eyes_pupil"] = "mk_eyes_pupil_6";
    s["mk_eyes_pupil_unp"] = "mk_eyes_pupil_6_unp";
    s["mk_lip_top"] = "mk_lip_top_1";
    s["mk_lip_down"] = "mk_lip_down_1";
    s["mk_hair_up"] = "mk_hair_up_6";
    s["mk_hair_back"] = "mk_hair_back_6";
    for (const Layer& l : startOutfitLayers(1)) s[l.slot] = l.att;
    return s;
  }();
  return m;
}

// Setup tints: hair, brows, eyes, lashes and lips in the first preset's colours.
std::map<std::string, std::string> setupColours() {
  // The four numbers are those of kPresets[0], written out again. If that preset's colours change,
  // these have to change too.
  auto text = [](int engine) {
    const Rgb c = engineColour(engine);
    return rgbaText(c.r, c.g, c.b, 1);
  };
  std::map<std::string, std::string> m;
  for (const char* s : {"mk_hair_up", "mk_hair_back", "mk_brow_l", "mk_brow_r"}) m[s] = text(5727382);
  for (const char* s : {"mk_eyes", "mk_eyes_pupil"}) m[s] = text(15849741);
  for (int i = 1; i <= 4; ++i) m["eyelids_" + std::to_string(i)] = text(3093333);
  for (const char* s : {"mk_lip_top", "mk_lip_down"}) m[s] = text(10200822);
  return m;
}

// ---------------------------------------------------------------- animations

const char* const kAnimBones[] = {"root", "hip", "torso", "head", "arm_left", "forearm_left", "arm_right",
                                  "forearm_right", "leg_left", "leg_right", "shin_left", "shin_right"};

// A pose: rotations per bone (degrees) and a root offset.
struct Pose {
  // A bone that is not named counts as 0 degrees, its setup direction, and not as unchanged. The
  // names must be in kAnimBones, as keyAnimation looks up no others.
  std::map<std::string, double> rot;
  double rootX = 0, rootY = 0;
};

Pose photoPose(int p) {
  // Poses 1 to 7 have their own case, and 8 as well as any other number get the last. The arms
  // mirror each other by sign: raising both turns the left by -150 and the right by 150.
  switch (p) {
    case 1: return {{{"arm_left", -38}, {"forearm_left", 88}, {"head", 6}, {"torso", -3}}, 0, 0};            // hand on hip
    case 2: return {{{"arm_right", 125}, {"forearm_right", 35}, {"head", -6}}, 0, 0};                         // wave
    case 3: return {{{"arm_left", -38}, {"forearm_left", 88}, {"arm_right", 38}, {"forearm_right", -88}}, 0, 0};  // hands on hips
    case 4: return {{{"arm_right", 120}, {"forearm_right", 55}, {"arm_left", -38}, {"forearm_left", 88}, {"head", 8}, {"leg_left", -6}}, 0, 0};        // peace sign
    case 5: return {{{"torso", 5}, {"head", -8}, {"leg_left", 10}, {"shin_left", -8}, {"arm_right", 20}}, 0, 0};  // lean
    case 6: return {{{"arm_left", -150}, {"forearm_left", -20}, {"arm_right", 150}, {"forearm_right", 20}}, 0, 14};  // arms up
    case 7: return {{{"arm_left", -160}, {"forearm_left", -120}, {"arm_right", 160}, {"forearm_right", 120}, {"head", 5}}, 0, 0};  // hands behind head
    default: return {{{"arm_right", 100}, {"forearm_right", 110}, {"head", 12}, {"torso", 2}}, 0, 0};          // hand to cheek
  }
}

// A moment in seconds and the full pose the girl has reached by then.
struct Key {
  double t;
  Pose pose;
};

void keyAnimation(SkeletonBuilder& b, const std::string& name, const std::vector<Key>& keys) {
  // Writes a rotation track for each bone of kAnimBones, even for those that no key turns, with 0
  // where a pose leaves the bone out. So each animation states the whole position, and one can
  // follow another without a limb staying where the last one left it. Of the translations only the
  // root has a track.
  for (const char* bone : kAnimBones) {
    std::vector<std::pair<double, double>> rk;
    for (const auto& k : keys) {
      auto it = k.pose.rot.find(bone);
      rk.push_back({k.t, it == k.pose.rot.end() ? 0.0 : it->second});
    }
    b.rotate(name, bone, rk);
  }
  std::vector<std::array<double, 3>> tk;
  for (const auto& k : keys) tk.push_back({k.t, k.pose.rootX, k.pose.rootY});
  b.translate(name, "root", tk);
}

void girlAnimations(SkeletonBuilder& b) {
  const Pose rest;
  // Makes a pose from a list of angles and an optional root offset. The animations below begin and
  // end with `rest`, so they can be repeated or joined without a jump.
  auto with = [](std::map<std::string, double> r, double x = 0, double y = 0) { return Pose{std::move(r), x, y}; };
  keyAnimation(b, "idle2", {{0, rest}, {1, with({{"head", 2}, {"arm_left", -2}, {"arm_right", 2}}, 0, 3)}, {2, rest}});
  keyAnimation(b, "idle", {{0, rest}, {1.2, with({{"head", -3}, {"torso", 1}, {"arm_left", -3}}, 0, 2)}, {2.4, rest}});
  keyAnimation(b, "head", {{0, rest}, {0.4, with({{"head", 10}})}, {0.9, with({{"head", -10}})}, {1.4, rest}});
  keyAnimation(b, "idea", {{0, rest}, {0.3, with({{"arm_right", 140}, {"forearm_right", 20}, {"head", -5}}, 0, 10)},
                           {1.1, with({{"arm_right", 140}, {"forearm_right", 30}, {"head", -5}}, 0, 10)}, {1.5, rest}});
  keyAnimation(b, "think", {{0, rest}, {0.4, with({{"arm_right", 95}, {"forearm_right", 115}, {"head", 8}})},
                            {1.4, with({{"arm_right", 95}, {"forearm_right", 118}, {"head", 11}})}, {1.8, rest}});
  // reactions after a finished group of clothes
  const std::vector<std::vector<Key>> anims = {
      {{0, rest}, {0.25, with({}, 0, 60)}, {0.5, rest}, {0.75, with({}, 0, 40)}, {1.0, rest}},  // jump
      {{0, rest}, {0.3, with({{"arm_right", 150}, {"forearm_right", 30}})}, {0.6, with({{"arm_right", 150}, {"forearm_right", -20}})},
       {0.9, with({{"arm_right", 150}, {"forearm_right", 30}})}, {1.2, rest}},  // wave
      {{0, rest}, {0.3, with({{"arm_left", 40}, {"forearm_left", 50}, {"arm_right", -40}, {"forearm_right", -50}})},
       {0.45, with({{"arm_left", 30}, {"forearm_left", 40}, {"arm_right", -30}, {"forearm_right", -40}})},
       {0.6, with({{"arm_left", 40}, {"forearm_left", 50}, {"arm_right", -40}, {"forearm_right", -50}})}, {1.0, rest}},  // clap
      {{0, rest}, {0.4, with({{"arm_left", -150}, {"arm_right", 150}}, 0, 30)}, {0.9, with({{"arm_left", -150}, {"arm_right", 150}}, 0, 30)},
       {1.3, rest}},  // hooray
      {{0, rest}, {0.3, with({{"torso", 6}, {"head", 6}}, -30, 0)}, {0.6, with({{"torso", -6}, {"head", -6}}, 30, 0)},
       {0.9, with({{"torso", 6}, {"head", 6}}, -30, 0)}, {1.2, rest}},  // dance
      {{0, rest}, {0.5, with({{"torso", 12}, {"head", 10}, {"arm_left", 20}, {"arm_right", -20}})}, {1.1, rest}},  // bow
      {{0, rest}, {0.3, with({{"leg_left", -20}, {"arm_left", -60}}, 0, 20)}, {0.6, rest},
       {0.9, with({{"leg_right", 20}, {"arm_right", 60}}, 0, 20)}, {1.2, rest}},  // skip
      {{0, rest}, {0.4, photoPose(3)}, {1.0, photoPose(3)}, {1.4, rest}},  // proud
  };
  // The names count from 1, so the order of the list above is part of the result: moving an entry
  // gives its name to another reaction.
  for (std::size_t i = 0; i < anims.size(); ++i) keyAnimation(b, "animation" + std::to_string(i + 1), anims[i]);
  // reactions after a finished group of make-up
  keyAnimation(b, "emotion_1", {{0, rest}, {0.3, with({{"head", 8}})}, {0.6, with({{"head", -8}})}, {0.9, rest}});
  keyAnimation(b, "emotion_2", {{0, rest}, {0.4, with({{"arm_left", 60}, {"forearm_left", 120}, {"arm_right", -60}, {"forearm_right", -120}, {"head", 5}})},
                                {1.0, with({{"arm_left", 60}, {"forearm_left", 120}, {"arm_right", -60}, {"forearm_right", -120}, {"head", -5}})},
                                {1.4, rest}});
  keyAnimation(b, "emotion_3", {{0, rest}, {0.2, with({}, 0, 35)}, {0.4, rest}, {0.6, with({{"head", 6}}, 0, 20)}, {0.9, rest}});
  keyAnimation(b, "emotion_4", {{0, rest}, {0.4, photoPose(8)}, {1.0, photoPose(8)}, {1.3, rest}});
  for (int p = 1; p <= 8; ++p) {
    // Three animations per photo pose that fit together: the first ends in `pose`, the second
    // starts and ends there and can loop, the third starts there and returns to rest. All three
    // use the same variable, which keeps the joins smooth.
    const Pose pose = photoPose(p);
    Pose breathe = pose;
    // Poses without a head angle, such as 3 and 6, are fine here: the map creates the entry with 0
    // before 2 is added, which matches what a missing bone means.
    breathe.rot["head"] += 2;
    breathe.rootY += 3;
    const std::string n = std::to_string(p);
    keyAnimation(b, "to_photo_pose_" + n, {{0, rest}, {0.35, pose}});
    keyAnimation(b, "photo_pose_" + n, {{0, pose}, {0.8, breathe}, {1.6, pose}});
    keyAnimation(b, "from_photo_pose_" + n, {{0, pose}, {0.3, rest}});
  }
}

// ---------------------------------------------------------------- presets (start girls)

struct Preset {
  // The table below fills the fields by position, so a field may not be moved or inserted without
  // changing all six rows. The first five are numbers of faces and things, `ss` is the start
  // outfit, and the four colours are in the form engineColour reads.
  int face, lashes, eyes, lip, hair;
  int ss;
  int lashesColor, eyesColor, lipColor, hairColor;
  bool putLashes;
};

// Row g - 1 belongs to start girl g. The lashes, eyes, hair and lips other than 6 must exist in
// the catalogue, because drawPreset fetches them with findThing, which throws otherwise.
const Preset kPresets[6] = {
    {6, 0, 6, 6, 6, 6, 3093333, 15849741, 10200822, 5727382, false},
    {3, 3, 6, 2, 12, 4, 4674172, 169024, 10200822, 1128064, true},
    {5, 1, 6, 6, 9, 5, 3093333, 2968183, 10200822, 3295089, true},
    {2, 7, 5, 4, 11, 1, 4674172, 15251536, 10200822, 13494015, true},
    {1, 2, 6, 5, 8, 2, 3093333, 2306374, 3229867, 4346208, true},
    {4, 0, 6, 5, 7, 3, 0, 12864134, 10200822, 3285286, true},
};

// The preset girls wear lips 6, which the catalogue does not sell: a painted lip of its own.
ThingInfo presetLips() {
  // Filled in by hand in the form infoOf would give, so that thingLayers can draw it like any
  // other lip. The job for the start outfits writes the same layers into the skeleton.
  ThingInfo t;
  t.category = static_cast<int>(WearCategory::lip);
  t.index = t.number = 6;
  t.text = "6";
  t.painted = true;
  t.k = hash32(111, 6);
  return t;
}

// Returns a copy of the first thing with that index. A missing one throws, which stops the picture
// instead of leaving a girl without, say, her hair.
stThing findThing(WearCategory c, int index) {
  for (const auto& t : scDressupGetThings(c))
    if (t.attachmentIndex == index) return t;
  throw std::runtime_error("no thing " + std::to_string(static_cast<int>(c)) + "/" + std::to_string(index));
}

// Draws a preset girl into a canvas: girl middle at (cx, cy), `scale` pixels per unit.
void drawPreset(cairo_t* cr, const std::vector<SlotDef>& order, const Preset& p, double cx, double cy, double scale) {
  // Gathers the layers of the whole girl and leaves the depth to inDrawOrder, so the order in
  // which the parts are added here does not matter. All vectors are complete before pointers are
  // taken into them.
  std::vector<Layer> layers = bodyLayers(p.face, "");
  auto addThing = [&](WearCategory c, int index) {
    auto ls = thingLayers(infoOf(findThing(c, index)));
    layers.insert(layers.end(), ls.begin(), ls.end());
  };
  auto tk = takeupLayers();
  layers.insert(layers.end(), tk.begin(), tk.end());
  auto ss = startOutfitLayers(p.ss);
  layers.insert(layers.end(), ss.begin(), ss.end());
  addThing(WearCategory::hair, p.hair);
  // Lip 6 has no catalogue entry and would make findThing throw, so it takes the path through
  // presetLips.
  if (p.lip == 6) {
    auto ls = thingLayers(presetLips());
    layers.insert(layers.end(), ls.begin(), ls.end());
  } else {
    addThing(WearCategory::lip, p.lip);
  }
  // the brows the skeleton gives (11) in the hair colour
  addThing(WearCategory::brow, 11);
  // Without putLashes the girl gets lashes 0, whatever number the preset names.
  addThing(WearCategory::lashes, p.putLashes ? p.lashes : 0);
  addThing(WearCategory::eyes, p.eyes);
  std::map<std::string, Rgb> tints;
  // Tints are set by slot, like those the game applies. Brows share the hair colour. Layers
  // without an entry, the skin and the start outfit among them, keep the colours they were drawn
  // with.
  for (const char* s : {"mk_hair_up", "mk_hair_back", "mk_brow_l", "mk_brow_r"}) tints[s] = engineColour(p.hairColor);
  for (const char* s : {"mk_eyes", "mk_eyes_pupil"}) tints[s] = engineColour(p.eyesColor);
  for (int i = 1; i <= 4; ++i) tints["eyelids_" + std::to_string(i)] = engineColour(p.lashesColor);
  for (const char* s : {"mk_lip_top", "mk_lip_down"}) tints[s] = engineColour(p.lipColor);
  // the shadow under her feet
  cairo_save(cr);
  // This canvas has y down, so the feet are at cy plus their distance: with cy = 256 and scale
  // 0.46 the shadow is centred at about 488 of 512 rows. The unit circle is stretched into a flat
  // ellipse, the matrix is restored, and the fill comes before compose so that the girl stands on
  // it.
  cairo_translate(cr, cx, cy + 505 * scale);
  cairo_scale(cr, 170 * scale, 30 * scale);
  circlePath(cr, 0, 0, 1);
  cairo_restore(cr);
  setColor(cr, hex(0x6a4a78), 0.25);
  cairo_fill(cr);
  compose(cr, inDrawOrder(order, layers), tints, cx, cy, scale);
}

void greyAndLock(cairo_surface_t* s) {
  // Changes the picture in place, so the coloured version must have been saved before. Flushing
  // and marking dirty frame the direct access to the pixels, and the padlock is drawn through a
  // new context afterwards so that it keeps its colours.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  unsigned char* d = cairo_image_surface_get_data(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(d + y * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      // Brightness with weights 3, 6 and 1 for red, green and blue. It is then mixed with alpha to
      // lift the dark parts: opaque black becomes 51 and opaque white 229. Holding v at or below
      // alpha keeps the premultiplied pixel valid at soft edges.
      const std::uint32_t l = (((p >> 16) & 255) * 3 + ((p >> 8) & 255) * 6 + (p & 255)) / 10;
      const std::uint32_t v = std::min(a, (l * 7 + a * 2) / 10);  // light grey, premultiplied
      row[x] = (a << 24) | (v << 16) | (v << 8) | v;
    }
  }
  cairo_surface_mark_dirty(s);
  cairo_t* cr = cairo_create(s);
  padlock(cr, w / 2.0, h * 0.5, 110);
  cairo_destroy(cr);
}

// ---------------------------------------------------------------- icons

std::vector<Layer> onePieceOfPairs(const std::string& name, const std::vector<Layer>& layers);

// Renders a thing's icon pair (painted, unpainted) with one shared framing.
void thingIcons(const Pack& pack, const std::string& name, int index, const std::vector<Layer>& allLayers,
                const std::vector<SlotDef>& order) {
  // The painted and the untinted picture are laid over each other by the game, so both must use
  // the same offset and scale. These are worked out once from all layers together, before the
  // layers are split. A category without layers writes no icon.
  const std::vector<Layer> layers = onePieceOfPairs(name, allLayers);
  if (layers.empty()) return;
  Box u = layers[0].box;
  for (const auto& l : layers) {
    u.x0 = std::min(u.x0, l.box.x0);
    u.y0 = std::min(u.y0, l.box.y0);
    u.x1 = std::max(u.x1, l.box.x1);
    u.y1 = std::max(u.y1, l.box.y1);
  }
  // tighten to the drawn pixels: render everything once at full size
  {
    const int w = static_cast<int>(u.x1 - u.x0), h = static_cast<int>(u.y1 - u.y0);
    // The boxes of the layers are generous, so their union would leave the thing small in its
    // icon. Drawing it once at one pixel per unit shows what is really covered.
    Canvas all(w, h);
    compose(all.cr(), inDrawOrder(order, layers), {}, -u.x0, u.y1, 1.0);
    const PixelBox pb = opaqueBounds(all.surface());
    // Turns the pixel rectangle back into world units. Rows count down from the top edge, so the
    // new top is u.y1 - pb.y and the new bottom lies pb.h below it. The braces build the new box
    // from the old values before u is assigned. If nothing was drawn, the union of the boxes
    // stays.
    if (pb.w > 0) u = {u.x0 + pb.x, u.y1 - pb.y - pb.h, u.x0 + pb.x + pb.w, u.y1 - pb.y};
  }
  const double size = 240, margin = 16;
  // The longer side is fitted into 208 pixels, 240 less two margins of 16. A thing 300 units high
  // is scaled to 0.69, while a small one of 40 units stops at 3 instead of growing to 5.2, which
  // keeps small pieces from looking coarse.
  const double scale = std::min(3.0, (size - 2 * margin) / std::max(u.x1 - u.x0, u.y1 - u.y0));
  // Moves the centre of the thing to the middle of the icon. The sign differs for y because
  // compose subtracts heights from oy.
  const double ox = size / 2 - (u.x0 + u.x1) / 2 * scale, oy = size / 2 + (u.y0 + u.y1) / 2 * scale;
  std::vector<const Layer*> painted, unpainted;
  for (const Layer* l : inDrawOrder(order, layers)) (l->painted ? painted : unpainted).push_back(l);
  // a thing the game never tints has all its colours in the one picture
  if (painted.empty()) painted.swap(unpainted);
  Canvas p(240, 240);
  compose(p.cr(), painted, {}, ox, oy, scale);
  pack.png(assets::thingIconPath(name, index, false), p);
  if (!unpainted.empty()) {
    // The game draws this picture over the painted one. Where a painted layer lies over an
    // unpainted one on the girl (a skirt over its lining), the painted layer cuts it away here,
    // so the pair shows the layers in the girl's order.
    Canvas q(240, 240);
    for (const Layer* l : inDrawOrder(order, layers)) {
      cairo_save(q.cr());
      // DEST_OUT removes what is already on the canvas where the new picture is opaque and adds
      // nothing of its own. Going through the layers in draw order, each painted layer cuts only
      // the untinted ones below it; those drawn later stay whole. The operator is set inside the
      // save and restore pair, so the next untinted layer is drawn normally.
      if (l->painted) cairo_set_operator(q.cr(), CAIRO_OPERATOR_DEST_OUT);
      compose(q.cr(), {l}, {}, ox, oy, scale);
      cairo_restore(q.cr());
    }
    pack.png(assets::thingIconPath(name, index, true), q);
  }
}

// A pair worn far apart (earrings, bracelets) shows one piece in pictures of a thing.
std::vector<Layer> onePieceOfPairs(const std::string& name, const std::vector<Layer>& layers) {
  // Keeps the left piece by dropping the slots with "right" in their name. The test on the
  // category matters, because shoes and sleeves have such slots too and must stay complete.
  std::vector<Layer> out;
  for (const auto& l : layers)
    if (!((name == "earring" || name == "bracelet") && l.slot.find("right") != std::string::npos)) out.push_back(l);
  return out;
}

// The list must not be empty, since the first box is the starting value. Callers check or ensure
// that beforehand.
Box unionBox(const std::vector<Layer>& layers) {
  Box u = layers[0].box;
  for (const auto& l : layers) {
    u.x0 = std::min(u.x0, l.box.x0);
    u.y0 = std::min(u.y0, l.box.y0);
    u.x1 = std::max(u.x1, l.box.x1);
    u.y1 = std::max(u.y1, l.box.y1);
  }
  return u;
}

// A category badge: the category's most sizeable thing, tinted with an accent, in a glossy circle.
void categoryBadge(const Pack& pack, const std::string& rel, int size, WearCategory c, const std::vector<SlotDef>& order) {
  const std::string name = scDrpGirlGetCategoryName(c);
  std::vector<Layer> layers;
  // Starting at -1 lets the first thing with layers win even with a tiny box. The small margin in
  // the comparison makes equal sizes keep the earlier thing, so rounding noise cannot change the
  // badge. The size is judged by the boxes and not by drawn pixels, which spares drawing the whole
  // category.
  double best = -1;
  for (const stThing& t : scDressupGetThings(c)) {
    auto ls = onePieceOfPairs(name, thingLayers(infoOf(t)));
    if (ls.empty()) continue;
    const Box b = unionBox(ls);
    const double area = (b.x1 - b.x0) * (b.y1 - b.y0);
    if (area > best + 1e-9) {
      best = area;
      layers = std::move(ls);
    }
  }
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  glossyCircle(cr, size / 2.0, size / 2.0, size / 2.0 - 3, lighter(pastel(static_cast<std::uint32_t>(c) * 3), 0.35));
  // The category needs at least one thing with layers, because unionBox reads the first entry.
  const Box u = unionBox(layers);
  const double inner = size * 0.62;
  const double scale = std::min(3.0, inner / std::max(u.x1 - u.x0, u.y1 - u.y0));
  std::map<std::string, Rgb> tints;
  const Rgb accent = darker(pastel(static_cast<std::uint32_t>(c) * 7 + 1), 0.05);
  // Every slot gets the accent, yet compose applies it to painted layers alone, so accessories and
  // trims keep their colours.
  for (const auto& l : layers) tints[l.slot] = accent;
  compose(cr, inDrawOrder(order, layers), tints, size / 2.0 - (u.x0 + u.x1) / 2 * scale,
          size / 2.0 + (u.y0 + u.y1) / 2 * scale, scale);
  pack.png(rel, canvas);
}

std::string shopIconName(const std::string& category) {
  // The shop icons go by other names for these seven categories; a category that is not in the map
  // keeps its own.
  static const std::map<std::string, std::string> m{{"brow", "brows"},     {"earring", "earrings"}, {"lashes", "eyeliner"},
                                                    {"hair", "hairstyle"}, {"lip", "lips"},         {"necklace", "necklaces"},
                                                    {"lashesShad", "shadows"}};
  auto it = m.find(category);
  return it == m.end() ? category : it->second;
}

// Shared by all jobs through a shared_ptr, so it lives on after addGirl has returned. `order` is
// only read once it is built and needs no lock, while `file` guards itself.
struct GirlState {
  GirlFile file;
  std::vector<SlotDef> order = slotOrder();
};

}  // namespace

// Registers the work as separate named jobs and draws nothing itself. The jobs hold `pack` by
// reference, so it has to outlive them; loop variables and the shared state are copied into them.
// Drawing jobs record their regions in the state, and the last job turns these into the skeleton.
void addGirl(Pack& pack) {
  auto state = std::make_shared<GirlState>();
  // body and faces: skins "1".."6"; the default skin wears face 1
  for (int face = 1; face <= 6; ++face) {
    pack.add("girl face " + std::to_string(face), [&pack, state, face] {
      for (const auto& l : bodyLayers(face, "")) {
        // The layers have the same names for each face, so the folder "skin" plus the number keeps
        // the six sets of pictures apart. The region is recorded under the skin with that number.
        const std::string path = "skin" + std::to_string(face) + "/" + l.slot;
        writeLayer(pack, state->file, state->order, l, std::to_string(face), path);
      }
    });
  }
  pack.add("girl start outfits", [&pack, state] {
    for (int k = 1; k <= 6; ++k)
      for (const auto& l : startOutfitLayers(k)) writeLayer(pack, state->file, state->order, l, "default");
    for (const auto& l : takeupLayers()) writeLayer(pack, state->file, state->order, l, "default");
    for (const auto& l : basicOutfitLayers()) writeLayer(pack, state->file, state->order, l, "default");
    for (const auto& l : setupOnlyLayers()) writeLayer(pack, state->file, state->order, l, "default");
    for (const auto& l : thingLayers(presetLips())) writeLayer(pack, state->file, state->order, l, "default");
  });
  for (WearCategory c : kWearCategories) {
    const std::string name = scDrpGirlGetCategoryName(c);
    for (const stThing& thing : scDressupGetThings(c)) {
      pack.add("girl " + name + " " + std::to_string(thing.attachmentIndex), [&pack, state, thing, name] {
        // The layers are made once and used for both the skeleton's pictures and the icons, so the
        // icon shows exactly what the girl will wear.
        const ThingInfo t = infoOf(thing);
        const auto layers = thingLayers(t);
        for (const auto& l : layers) writeLayer(pack, state->file, state->order, l, "default");
        thingIcons(pack, name, thing.attachmentIndex, layers, state->order);
      });
    }
    pack.add("category icon " + name, [&pack, state, c, name] {
      categoryBadge(pack, "sprites/miniGames/dressup/main/tasksBar/" + name + ".png", 120, c, state->order);
      categoryBadge(pack, "sprites/menu/shopBtnIcons/" + shopIconName(name) + ".png", 100, c, state->order);
    });
  }
  for (int g = 1; g <= 6; ++g) {
    pack.add("start girl " + std::to_string(g), [&pack, state, g] {
      Canvas active(288, 512);
      // At 0.46 the girl, 1020 units tall, takes about 469 of the 512 rows, with her middle at the
      // centre of the picture.
      drawPreset(active.cr(), state->order, kPresets[g - 1], 144, 256, 0.46);
      pack.png("sprites/menu/serias/startGirl/active/" + std::to_string(g) + ".png", active);
      // The order matters: greyAndLock overwrites the canvas, so the coloured picture is written
      // first and the locked one is made from the same pixels.
      greyAndLock(active.surface());
      pack.png("sprites/menu/serias/startGirl/" + std::to_string(g) + ".png", active);
    });
  }

  // This job reads what all the others have recorded, so it must run after them; a region added
  // later would be missing from the skeleton.
  pack.addFinal("girl skeleton", [&pack, state] {
    SkeletonBuilder b(600, 1020);
    for (const auto& bone : kBones) {
      if (std::string(bone.parent).empty()) {
        b.bone(bone.name, "", bone.wx, bone.wy);
      } else {
        const BoneDef& p = boneDef(bone.parent);
        // Positions become relative to the parent by plain subtraction. That is enough because no
        // bone is turned in the setup pose.
        b.bone(bone.name, bone.parent, bone.wx - p.wx, bone.wy - p.wy, 40);
      }
    }
    const auto& setup = setupAttachments();
    const auto colours = setupColours();
    // Slots are added in the order of slotOrder, which gives the skeleton the same depth as the
    // icons and the start girls. Attachment and colour are looked up by the slot's name, and most
    // slots have neither.
    for (const auto& s : state->order) {
      auto a = setup.find(s.name);
      auto c = colours.find(s.name);
      b.slot(s.name, s.bone, a == setup.end() ? "" : a->second, c == colours.end() ? "" : c->second);
    }
    for (const Region& r : state->file.regions()) {
      // Face 1 is entered a second time under the default skin, so the girl has a body before a
      // face is chosen. Both entries point to the same picture file.
      if (r.skin == "1") {
        // the default skin and the face attachments "mk_head_<n>"... share the face pictures
        b.region("default", r.slot, r.att, r.x, r.y, r.w, r.h, r.path);
      }
      const bool face = r.slot == "mk_head" || r.slot == "ear_l_1" || r.slot == "ear_r_1";
      // Head and ears of each face are also offered in the default skin under numbered names. For
      // face 3 the slot "mk_head" gets "mk_head_3" there, besides the plain "mk_head" in skin "3",
      // so a face can be changed by attachment as well as by skin.
      if (face && r.skin != "default") b.region("default", r.slot, r.slot + "_" + r.skin, r.x, r.y, r.w, r.h, r.path);
      b.region(r.skin, r.slot, r.att, r.x, r.y, r.w, r.h, r.path);
    }
    girlAnimations(b);
    // Written once at the end. By now the slots, regions and animations have all been added to the
    // builder.
    pack.json(assets::girlSkeletonPath(), b.toJson());
  });
}

}  // namespace gen
