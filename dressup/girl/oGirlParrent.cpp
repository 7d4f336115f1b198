/*
 * Drives the girl's skeleton: it plays and chains her animations, draws her, and dresses her by
 * swapping the images in skeleton slots. A body slot number and a thing's number enter through
 * fnSetAttachments(), which picks the setter of that group; the setter empties the group's slots
 * and then asks for images whose names are built from slot and number. Colours take the same route
 * through fnSetAttachmentsColor() and tint the slots. Top and bottom are remembered, because
 * putting on one also puts the other back. Ends of animations reach the virtual onAnimationEnd(),
 * where photo poses are chained.
 */
#include "dressup/girl/oGirlParrent.hpp"

#include <array>

#include "dressup/girl/girl_sprites.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"
#include "frame/utils/dlog.hpp"

namespace {

// Every clothes slot and clothes attachment name begins with this.
constexpr std::string_view kClothes = "clothes/";

// clang-format off
// The top's 13 slots.
constexpr std::array<std::string_view, 13> kTopSlots = {
    "body", "body_unp", "body_back", "body_back_unp", "body_back_back_unp",
    "arm_left1", "arm_left1_unp", "arm_left2", "arm_left2_unp",
    "arm_right1", "arm_right1_unp", "arm_right2", "arm_right2_unp"};

// The bottom's 19 slots.
constexpr std::array<std::string_view, 19> kBottomSlots = {
    "butt", "butt_unp", "butt_under", "butt_under_unp", "butt_under_legs_unp", "butt_top_legs",
    "leg_left1", "leg_left1_unp", "leg_left2", "leg_left2_unp", "leg_left2_under",
    "leg_left2_under_unp", "leg_right1", "leg_right1_unp", "leg_right2", "leg_right2_unp",
    "leg_right2_under", "leg_right2_under_unp", "body_long"};

// The 19 layers of a full or dress that a bottom also clears.
constexpr std::array<std::string_view, 19> kFullLayers = {
    "butt_top", "butt_takeup_unp", "arm_left2_top_f", "arm_left2_top_unp_f", "arm_left3_unp_f",
    "arm_right3_unp_f", "body_unp_f_y", "body_unp_f_b", "body_back_top_unp_f",
    "body_under_unp_f_y", "legs_under_unp_f", "leg_left1_top_unp_f", "leg_right1_top_unp_f",
    "leg_left2_unp_f", "leg_right2_unp_f", "leg_left2_back_unp_f", "leg_right2_back_unp_f",
    "arm_left2_unp_24", "arm_left2_top_24"};

// The five slots only a full or dress empties.
constexpr std::array<std::string_view, 5> kFullOnlySlots = {
    "body_takeup", "butt_unp_top", "body_back_vorot_unp", "arm_left2_back_f",
    "body_front_unp_f_98"};

// Full layers whose own names hold "_f": they take slot + "_" + number.
constexpr std::array<std::string_view, 12> kFullOwnNamed = {
    "arm_left2_top_f", "arm_left2_top_unp_f", "arm_left3_unp_f", "arm_right3_unp_f",
    "body_unp_f_y", "body_unp_f_b", "body_back_top_unp_f", "legs_under_unp_f",
    "leg_left1_top_unp_f", "leg_right1_top_unp_f", "leg_left2_unp_f", "leg_right2_unp_f"};

// Shoe slots named by the common rule.
constexpr std::array<std::string_view, 12> kShoeSlots = {
    "foot_left1", "foot_left1_unp", "foot_left1_under", "foot_left1_under_unp",
    "foot_left1_unp_back", "foot_left2", "foot_right1", "foot_right1_unp", "foot_right1_under",
    "foot_right1_under_unp", "foot_right1_unp_back", "foot_right2"};
// The six further shoe slots and the foot image each takes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kShoeTopSlots = {{
    {"foot_left_top", "foot_left1_"},
    {"foot_right_top", "foot_right1_"},
    {"foot_left_top_unp", "foot_left1_unp_"},
    {"foot_left1_top_unp", "foot_left1_unp_"},
    {"foot_right_top_unp", "foot_right1_unp_"},
    {"foot_right1_top_unp", "foot_right1_unp_"},
}};

// Images here are named slot, underscore, number: face 3 puts "mk_head_3" and "ear_l_1_3" on.
constexpr std::string_view kFaceSlots[] = {"mk_head", "ear_l_1", "ear_r_1"};
// All four take images, but fnSetBrowColor() tints only the first two.
constexpr std::string_view kBrowSlots[] = {"mk_brow_r", "mk_brow_l", "mk_brow_l_unp",
                                           "mk_brow_r_unp"};
constexpr std::string_view kEyelinerSlots[] = {
    "eyelids_1", "eyelids_2", "eyelids_3", "eyelids_4",
    "eyelids_1_unp", "eyelids_2_unp", "eyelids_3_unp", "eyelids_4_unp"};
constexpr std::string_view kShadowSlots[] = {"shadow_col_1", "shadow_col_2", "shadow_col_3",
                                             "shadow_col_4"};
// Their order matters: fnSetShadowsDec() walks this list while counting image numbers down from 4.
constexpr std::string_view kShadowUnpSlots[] = {"shadow_col_unp_1", "shadow_col_unp_2",
                                                "shadow_col_unp_3", "shadow_col_unp_4"};
// Painted and unpainted layers share one list, so that either setter clears what the other one put
// on.
constexpr std::string_view kEyeSlots[] = {"mk_eyes_pupil_unp", "mk_eyes_unp", "mk_eyes",
                                          "mk_eyes_pupil"};
// The first two belong to the unpainted lips, the last two to the painted ones. A reset empties
// both pairs, so the two kinds never show together.
constexpr std::string_view kLipSlots[] = {"mk_dec_lip_top", "mk_dec_lip_down", "mk_lip_top",
                                          "mk_lip_down"};
constexpr std::string_view kHairSlots[] = {"mk_hair_up", "mk_hair_back", "mk_hair_up_unp",
                                           "mk_hair_back_unp"};
constexpr std::string_view kGlassesSlots[] = {"glasses", "glasses_dop_back_1",
                                              "glasses_dop_front_1", "glasses_dop_back_2",
                                              "glasses_dop_front_2"};
constexpr std::string_view kEarringSlots[] = {"earring_left", "earring_right"};
constexpr std::string_view kNecklaceSlots[] = {"necklace", "necklace_front"};
// The names in this list are also the stems of the image names, so a changed entry changes the
// images asked for.
constexpr std::string_view kBraceletSlots[] = {"bracelet_right", "bracelet_left"};
// clang-format on

std::string clothes(std::string_view slot) { return std::string(kClothes) + std::string(slot); }

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------------

void oGirlParrent::onCreate() {
  image_xscale = image_yscale = 1;
  // The sprite is shared through the globals, while the SkeletonInstance below holds this girl's
  // own pose, skin and slots.
  skeletonSprite_ = spMainGirl(game());
  skeleton_ = engine::SkeletonInstance(skeletonOfSprite(game(), skeletonSprite_));
  // The skin she wears until a look or a caller chooses another.
  skeleton_.setSkin("1");
  skeleton_.resetToSetupPose();
  skeleton_.play("idle2");
  // The handler captures this girl, so the skeleton must not outlive her or be handed to another
  // object with the handler still set.
  skeleton_.setEndHandler([this](std::string_view ended) {
    // Copied before the virtual call, because the handlers start new animations and an override
    // still tests the old name after the base has run.
    endedAnimation_ = std::string(ended);
    onAnimationEnd();
  });
  currentPoseIndex = kNone;
  nextPoseIndex = kNone;
  // Number 0 asks for images ending in "_0". Where the skeleton has none, the slots stay as the
  // reset left them, which is empty.
  attachmentTopValue = 0;
  attachmentBottomValue = 0;
}

void oGirlParrent::onEndStep() {
  // Passed on before each update, so a change of image_speed counts from the very same step.
  skeleton_.setSpeed(image_speed);
  skeleton_.update(1);
}

void oGirlParrent::onDraw() {
  // Here y is the skeleton's own position and the shadow lies below it, by 50 at scale 0.5.
  // oDrpGirl replaces this drawing and takes y as the line of her feet.
  game().graphics().drawSprite(spMainGirlShadow(game()), kGirlShadowImage, x,
                               y + 100 * image_yscale, image_xscale, image_yscale, 0,
                               engine::c_white, image_alpha);
  drawSkeletonAt(x, y);
}

// Sets no frame, so the skeleton is drawn at its current time, unlike the snapshots, which ask for
// frame 0.
void oGirlParrent::drawSkeletonAt(float px, float py) {
  engine::SkeletonDrawParams p;
  p.x = px;
  p.y = py;
  p.xscale = image_xscale;
  p.yscale = image_yscale;
  p.alpha = image_alpha;
  skeleton_.draw(game().graphics(), p);
}

// The pose indexes are not touched; a caller that ends a held pose this way has to clear them
// itself, as oDrpGirl::onAlarm() does.
void oGirlParrent::rebuildSkeleton() { skeleton_.resetToSetupPose(); }

// Follows the current scale: a skeleton 1200 high at scale 0.5 gives 600.
float oGirlParrent::spriteHeight() const { return skeleton_.data().height() * image_yscale; }

// --- poses ---------------------------------------------------------------------------------------

void oGirlParrent::fnChangePose(int pose) {
  // No pose asked for is not an error, so it returns without a log line.
  if (pose == kNone) return;
  // The upper limit also keeps the number to one digit, which the name test in onAnimationEnd()
  // relies on.
  if (pose < 1 || pose > 8) {
    dlog(game(), "girl: no photo pose " + std::to_string(pose));
    return;
  }
  // Stored before the transition starts, since onAnimationEnd() reads it to learn where to go.
  // From pose 5 to pose 3 the chain is "from_photo_pose_5", "to_photo_pose_3", "photo_pose_3";
  // from standing, the first link is left out.
  nextPoseIndex = pose;
  if (currentPoseIndex == kNone)
    playAnimation("to_photo_pose_" + std::to_string(pose));
  else
    playAnimation("from_photo_pose_" + std::to_string(currentPoseIndex));
}

void oGirlParrent::onAnimationEnd() {
  const std::string_view ended = endedAnimation_;
  auto isPoseAnimation = [&](std::string_view prefix) {
    // The name must be the prefix plus exactly one character, and the digit is checked after that.
    // The held "photo_pose_3" matches neither prefix, so its end starts nothing here.
    if (ended.substr(0, prefix.size()) != prefix || ended.size() != prefix.size() + 1) return false;
    const char d = ended.back();
    return d >= '1' && d <= '8';
  };
  if (isPoseAnimation("to_photo_pose_")) {
    // The pose is reached: the index is used for the name and copied to currentPoseIndex before it
    // is cleared.
    playAnimation("photo_pose_" + std::to_string(nextPoseIndex));
    currentPoseIndex = nextPoseIndex;
    nextPoseIndex = kNone;
  } else if (isPoseAnimation("from_photo_pose_")) {
    // currentPoseIndex keeps the old pose until the new one is reached, and nextPoseIndex stays
    // set for the second half of the chain.
    playAnimation("to_photo_pose_" + std::to_string(nextPoseIndex));
  }
}

// --- dispatch ------------------------------------------------------------------------------------

void oGirlParrent::fnSetAttachments(int bodySlot, const AttachmentNumber& n) {
  // Each case returns, so the log line after the switch is reached only by a number that is no
  // BodySlot. A new BodySlot needs a case here and in fnSetAttachmentsColor().
  switch (static_cast<BodySlot>(bodySlot)) {
    case BodySlot::face: fnSetFace(n); return;
    case BodySlot::brow: fnSetBrow(n); return;
    case BodySlot::eyeliner: fnSetEyeliner(n); return;
    case BodySlot::shadows: fnSetShadows(n); return;
    case BodySlot::unpaintedShadows: fnSetShadowsDec(n); return;
    case BodySlot::eyes: fnSetEyes(n); return;
    case BodySlot::unpaintedEyes: fnSetEyesDec(n); return;
    case BodySlot::lips: fnSetLips(n); return;
    case BodySlot::unpaintedLips:
      // The number is shifted by 100 below, which a text cannot be. Thing 107 puts on the images
      // numbered 7.
      if (!n.isNumber()) {
        dlog(game(), "girl: unpainted lips take numbers only, not \"" + n.text() + "\"");
        return;
      }
      fnSetLipsDec(n.number() - 100);
      return;
    case BodySlot::hair: fnSetHair(n); return;
    case BodySlot::top:
      // Putting the bottom back also clears the skirt and sleeve layers a dress may have left. A
      // dress does not change the remembered values: after top 4, bottom 2 and a dress, choosing
      // top 5 gives top 5 with bottom 2 again.
      fnSetTop(n);
      fnSetBottom(attachmentBottomValue);
      attachmentTopValue = n;
      return;
    case BodySlot::bottom:
      // The mirror of the top case. The bottom's own reset clears the layers of a dress, and the
      // remembered top then replaces the dress images in the top slots.
      fnSetBottom(n);
      fnSetTop(attachmentTopValue);
      attachmentBottomValue = n;
      return;
    case BodySlot::full:
    // Both slots lead to the same setter, so a dress and a full replace each other.
    case BodySlot::dress: fnSetFull(n); return;
    case BodySlot::shoes: fnSetShoes(n); return;
    case BodySlot::print: fnSetPrint(n); return;
    case BodySlot::glasses: fnSetGlasses(n); return;
    case BodySlot::bezel: fnSetBezel(n); return;
    case BodySlot::earring: fnSetEarring(n); return;
    case BodySlot::necklace: fnSetNecklace(n); return;
    case BodySlot::bracelet: fnSetBracelet(n); return;
  }
  dlog(game(), "girl: no body slot " + std::to_string(bodySlot) + " to put " + n.text() + " on");
}

void oGirlParrent::fnSetAttachmentsColor(int bodySlot, engine::Colour c) {
  switch (static_cast<BodySlot>(bodySlot)) {
    case BodySlot::face: fnSetFaceColor(c); return;
    case BodySlot::brow: fnSetBrowColor(c); return;
    case BodySlot::eyeliner: fnSetEyelinerColor(c); return;
    case BodySlot::shadows:
    // Painted and unpainted shadows share one tint function, which colours the painted layers
    // only. Eyes and lips below work the same way.
    case BodySlot::unpaintedShadows: fnSetShadowsColor(c); return;
    case BodySlot::eyes:
    case BodySlot::unpaintedEyes: fnSetEyesColor(c); return;
    case BodySlot::lips:
    case BodySlot::unpaintedLips: fnSetLipsColor(c); return;
    case BodySlot::hair:
      // Brows follow the hair, so a separate brow colour has to be set after the hair colour to
      // last.
      fnSetHairColor(c);
      fnSetBrowColor(c);
      return;
    case BodySlot::top: fnSetTopColor(c); return;
    case BodySlot::bottom: fnSetBottomColor(c); return;
    case BodySlot::full:
    case BodySlot::dress: fnSetFullColor(c); return;
    case BodySlot::shoes: fnSetShoesColor(c); return;
    case BodySlot::print:
    case BodySlot::glasses:
    case BodySlot::bezel:
    case BodySlot::earring:
    case BodySlot::necklace:
    case BodySlot::bracelet: return;  // accessories keep their own colours
  }
  dlog(game(), "girl: no body slot " + std::to_string(bodySlot) + " to tint");
}

// --- slot helpers --------------------------------------------------------------------------------

void oGirlParrent::empty(std::string_view slot) {
  // An empty slot holds the shared transparent pixel instead of no image, so it must be filled
  // again through name() to show anything.
  engine::SpriteAttachment att;
  att.sprite = sprEmpty1px(game());
  skeleton_.setSlotSprite(slot, game().sprites(), att);
}

// Call it after the group has been emptied. Otherwise a slot for which the new number has no art
// would keep the image of the previous thing.
void oGirlParrent::name(std::string_view slot, const std::string& attachment) {
  // A name the skeleton does not hold for the slot leaves it as it is: many numbers have art
  // for only some of a group's layers.
  skeleton_.setAttachment(slot, attachment);
}

// Opacity is fixed at 1 here; fading the whole girl is done with image_alpha when she is drawn.
void oGirlParrent::tint(std::string_view slot, engine::Colour c) {
  skeleton_.setSlotColour(slot, c, 1);
}

// --- make-up groups ------------------------------------------------------------------------------

void oGirlParrent::fnResetFace() {
  for (auto s : kFaceSlots) empty(s);
}
void oGirlParrent::fnSetFace(const AttachmentNumber& n) {
  // The images of the previous face are replaced in the slots only; the skin chosen in
  // applyStartLook() is a separate matter.
  fnResetFace();
  for (auto s : kFaceSlots) name(s, std::string(s) + "_" + n.text());
}

void oGirlParrent::fnResetBrow() {
  for (auto s : kBrowSlots) empty(s);
}
void oGirlParrent::fnSetBrow(const AttachmentNumber& n) {
  fnResetBrow();
  for (auto s : kBrowSlots) name(s, std::string(s) + "_" + n.text());
}

void oGirlParrent::fnResetEyeliner() {
  for (auto s : kEyelinerSlots) empty(s);
}
void oGirlParrent::fnSetEyeliner(const AttachmentNumber& n) {
  fnResetEyeliner();
  for (auto s : kEyelinerSlots) name(s, std::string(s) + "_" + n.text());
}

void oGirlParrent::fnResetShadows() {
  // Both sets are emptied although only the painted one is filled next, so unpainted shadows
  // disappear when painted ones go on.
  for (auto s : kShadowUnpSlots) empty(s);
  for (auto s : kShadowSlots) empty(s);
}
void oGirlParrent::fnSetShadows(const AttachmentNumber& n) {
  fnResetShadows();
  for (auto s : kShadowSlots) name(s, std::string(s) + "_" + n.text());
}

void oGirlParrent::fnResetShadowsDec() {
  for (auto s : kShadowSlots) empty(s);
  for (auto s : kShadowUnpSlots) empty(s);
}
void oGirlParrent::fnSetShadowsDec(const AttachmentNumber& n) {
  fnResetShadowsDec();
  // The unpainted layers take the painted images in reverse order.
  int image = 4;
  // For number 2, "shadow_col_unp_1" takes "shadow_col_4_2" and "shadow_col_unp_4" takes
  // "shadow_col_1_2".
  for (auto s : kShadowUnpSlots) name(s, "shadow_col_" + std::to_string(image--) + "_" + n.text());
}

void oGirlParrent::fnResetEyes() {
  for (auto s : kEyeSlots) empty(s);
}
void oGirlParrent::fnSetEyes(const AttachmentNumber& n) {
  fnResetEyes();
  // Written out because the number stands before the ending: eyes 5 need "mk_eyes_5_unp", which
  // the usual slot and number rule would turn into "mk_eyes_unp_5".
  name("mk_eyes_pupil_unp", "mk_eyes_pupil_" + n.text() + "_unp");
  name("mk_eyes_unp", "mk_eyes_" + n.text() + "_unp");
  name("mk_eyes", "mk_eyes_" + n.text());
  name("mk_eyes_pupil", "mk_eyes_pupil_" + n.text());
}

void oGirlParrent::fnResetEyesDec() { fnResetEyes(); }
void oGirlParrent::fnSetEyesDec(const AttachmentNumber& n) {
  fnResetEyesDec();
  // Only the two unpainted layers are filled; the painted ones stay empty from the reset.
  name("mk_eyes_pupil_unp", "mk_eyes_pupil_" + n.text() + "_unp");
  name("mk_eyes_unp", "mk_eyes_" + n.text() + "_unp");
}

void oGirlParrent::fnResetLips() {
  for (auto s : kLipSlots) empty(s);
}
void oGirlParrent::fnSetLips(const AttachmentNumber& n) {
  fnResetLips();
  // Lips 7 take "mk_lip_top_7" and "mk_lip_down_7", and the unpainted pair stays empty.
  for (auto s : {"mk_lip_top", "mk_lip_down"}) name(s, std::string(s) + "_" + n.text());
}

void oGirlParrent::fnResetLipsDec() { fnResetLips(); }
void oGirlParrent::fnSetLipsDec(const AttachmentNumber& n) {
  fnResetLipsDec();
  // The number arrives here with the 100 already taken off by fnSetAttachments().
  for (auto s : {"mk_dec_lip_top", "mk_dec_lip_down"}) name(s, std::string(s) + "_" + n.text());
}

void oGirlParrent::fnResetHair() {
  for (auto s : kHairSlots) empty(s);
}
void oGirlParrent::fnSetHair(const AttachmentNumber& n) {
  fnResetHair();
  // Front and back layers are named from one number, so a hairstyle without art for one of them
  // leaves that layer empty.
  for (auto s : kHairSlots) name(s, std::string(s) + "_" + n.text());
}

// --- clothes -------------------------------------------------------------------------------------

void oGirlParrent::fnResetTop() {
  for (auto s : kTopSlots) empty(clothes(s));
}
void oGirlParrent::fnSetTop(const AttachmentNumber& n) {
  fnResetTop();
  // Slot and image both carry the prefix: top 3 puts "clothes/body_3" into "clothes/body". Called
  // alone this leaves a dress's lower layers on, which is why the dispatch also sets the bottom.
  for (auto s : kTopSlots) name(clothes(s), clothes(s) + "_" + n.text());
}

void oGirlParrent::fnResetBottom() {
  for (auto s : kBottomSlots) empty(clothes(s));
  // These layers are not filled by fnSetBottom(). They are emptied so that parts of a dress do not
  // stay visible over trousers or a skirt.
  for (auto s : kFullLayers) empty(clothes(s));
}
void oGirlParrent::fnSetBottom(const AttachmentNumber& n) {
  fnResetBottom();
  const std::string t = n.text();
  for (auto s : kBottomSlots) {
    if (s == "body_long") {
      // This slot breaks the naming rule and borrows the body image: bottom 4 puts
      // "clothes/body_4" here.
      name(clothes(s), clothes("body_") + t);
    } else if (s == "butt_under_unp") {
      // Named twice: the second name shows where the skeleton holds it, the first otherwise.
      name(clothes(s), clothes(s) + "_f_" + t);
      name(clothes(s), clothes(s) + "_" + t);
    } else {
      name(clothes(s), clothes(s) + "_" + t);
    }
  }
}

void oGirlParrent::fnResetFull() {
  for (auto s : kFullOnlySlots) empty(clothes(s));
}
void oGirlParrent::fnSetFull(const AttachmentNumber& n) {
  // The three resets together cover the slots named below, so each name lands on an empty slot.
  // The remembered top and bottom are left alone, ready to return when the dress comes off.
  fnResetFull();
  fnResetTop();
  fnResetBottom();
  const std::string t = n.text();
  // The "_f_" keeps the two numberings apart: dress 7 takes "clothes/body_f_7", while top 7 takes
  // "clothes/body_7".
  for (auto s : kTopSlots) name(clothes(s), clothes(s) + "_f_" + t);
  // The three slots left out were emptied by the bottom's reset and stay empty under a dress.
  for (auto s : kBottomSlots)
    if (s != "butt_under_legs_unp" && s != "butt_top_legs" && s != "body_long")
      name(clothes(s), clothes(s) + "_f_" + t);
  for (auto s : {"butt_top", "butt_takeup_unp", "butt_unp_top", "body_back_vorot_unp"})
    name(clothes(s), clothes(s) + "_f_" + t);
  // The "_f" is already part of these names, so adding it again would ask for the wrong image:
  // dress 7 takes "clothes/arm_left2_top_f_7".
  for (auto s : kFullOwnNamed) name(clothes(s), clothes(s) + "_" + t);
  // Here the "_f" is in the slot's name but not in the image's, giving "clothes/arm_left2_back_7"
  // for dress 7.
  name(clothes("arm_left2_back_f"), clothes("arm_left2_back_") + t);
  // The slot's own name ends in a number, so the image name is built from the part before it:
  // "clothes/body_front_unp_f_7", not one ending in "_98_7".
  name(clothes("body_front_unp_f_98"), clothes("body_front_unp_f_") + t);
}

void oGirlParrent::fnResetShoes() {
  for (auto s : kShoeSlots) empty(clothes(s));
  for (const auto& [s, image] : kShoeTopSlots) empty(clothes(s));
}
void oGirlParrent::fnSetShoes(const AttachmentNumber& n) {
  fnResetShoes();
  const std::string t = n.text();
  for (auto s : kShoeSlots) name(clothes(s), clothes(s) + "_" + t);
  // These slots show an image that a slot of the first list uses as well: shoes 3 put
  // "clothes/foot_left1_3" into both "foot_left1" and "foot_left_top".
  for (const auto& [s, image] : kShoeTopSlots) name(clothes(s), clothes(image) + t);
}

// --- accessories ---------------------------------------------------------------------------------

void oGirlParrent::fnResetPrint() { empty("print"); }
void oGirlParrent::fnSetPrint(const AttachmentNumber& n) {
  fnResetPrint();
  // Accessory slots carry no clothes prefix, so changing clothes does not empty them.
  name("print", "print_" + n.text());
}

void oGirlParrent::fnResetGlasses() {
  for (auto s : kGlassesSlots) empty(s);
}
void oGirlParrent::fnSetGlasses(const AttachmentNumber& n) {
  fnResetGlasses();
  const std::string t = n.text();
  name("glasses", "glasses_" + t);
  // Back and front of a pair share one image: glasses 4 put "glasses_dop_1_4" into both slots of
  // pair 1 and "glasses_dop_2_4" into both of pair 2.
  name("glasses_dop_back_1", "glasses_dop_1_" + t);
  name("glasses_dop_front_1", "glasses_dop_1_" + t);
  name("glasses_dop_back_2", "glasses_dop_2_" + t);
  name("glasses_dop_front_2", "glasses_dop_2_" + t);
}

void oGirlParrent::fnResetBezel() { empty("bezel"); }
void oGirlParrent::fnSetBezel(const AttachmentNumber& n) {
  fnResetBezel();
  name("bezel", "bezel_" + n.text());
}

void oGirlParrent::fnResetEarring() {
  for (auto s : kEarringSlots) empty(s);
}
void oGirlParrent::fnSetEarring(const AttachmentNumber& n) {
  fnResetEarring();
  // Left and right have images of their own, such as "earring_left_2" and "earring_right_2".
  for (auto s : kEarringSlots) name(s, std::string(s) + "_" + n.text());
}

void oGirlParrent::fnResetNecklace() {
  for (auto s : kNecklaceSlots) empty(s);
}
void oGirlParrent::fnSetNecklace(const AttachmentNumber& n) {
  fnResetNecklace();
  // Unlike the earrings, both slots take the same image, so the slot name is not part of it.
  for (auto s : kNecklaceSlots) name(s, "necklace_" + n.text());
}

void oGirlParrent::fnResetBracelet() {
  for (auto s : kBraceletSlots) empty(s);
}
void oGirlParrent::fnSetBracelet(const AttachmentNumber& n) {
  fnResetBracelet();
  for (auto s : kBraceletSlots) name(s, std::string(s) + "_" + n.text());
}

// --- colours -------------------------------------------------------------------------------------

void oGirlParrent::fnSetFaceColor(engine::Colour c) {
  // "body" is the skeleton's own body, not the clothes slot "clothes/body".
  for (auto s : {"body", "mk_head", "ear_l_1", "ear_r_1"}) tint(s, c);
}
void oGirlParrent::fnSetBrowColor(engine::Colour c) {
  // The two "_unp" brow slots are left out and keep their colour, as in the other make-up tints
  // below.
  for (auto s : {"mk_brow_r", "mk_brow_l"}) tint(s, c);
}
void oGirlParrent::fnSetEyelinerColor(engine::Colour c) {
  for (auto s : {"eyelids_1", "eyelids_2", "eyelids_3", "eyelids_4"}) tint(s, c);
}
void oGirlParrent::fnSetShadowsColor(engine::Colour c) {
  // Runs over the painted list only; kShadowUnpSlots is not tinted.
  for (auto s : kShadowSlots) tint(s, c);
}
void oGirlParrent::fnSetEyesColor(engine::Colour c) {
  for (auto s : {"mk_eyes", "mk_eyes_pupil"}) tint(s, c);
}
void oGirlParrent::fnSetLipsColor(engine::Colour c) {
  for (auto s : {"mk_lip_top", "mk_lip_down"}) tint(s, c);
}
void oGirlParrent::fnSetHairColor(engine::Colour c) {
  for (auto s : {"mk_hair_up", "mk_hair_back"}) tint(s, c);
}
void oGirlParrent::fnSetTopColor(engine::Colour c) {
  // The last name, "body_takeup", is not a top slot but one that fnResetFull() empties; it is
  // listed here because fnSetFullColor() tints through this function.
  for (auto s :
       {"body", "body_back", "arm_left1", "arm_left2", "arm_right1", "arm_right2", "body_takeup"})
    tint(clothes(s), c);
}
void oGirlParrent::fnSetBottomColor(engine::Colour c) {
  // "butt_top" and "arm_left2_top_f" are layers of a dress, included so that fnSetFullColor()
  // reaches them too.
  for (auto s :
       {"butt_top", "butt", "leg_left1", "leg_left2", "leg_left2_under", "leg_right1", "leg_right2",
        "leg_right2_under", "arm_left2_top_f", "butt_under", "butt_top_legs"})
    tint(clothes(s), c);
}
void oGirlParrent::fnSetFullColor(engine::Colour c) {
  // A dress fills the slots of top and bottom, so its colour is both tints together and replaces
  // whatever colours those two had.
  fnSetTopColor(c);
  fnSetBottomColor(c);
}
void oGirlParrent::fnSetShoesColor(engine::Colour c) {
  // The two top slots are tinted along with the feet, because they show the same foot images and
  // would otherwise differ in colour.
  for (auto s : {"foot_left1", "foot_left2", "foot_left1_under", "foot_right1", "foot_right2",
                 "foot_right1_under", "foot_right_top", "foot_left_top"})
    tint(clothes(s), c);
}
