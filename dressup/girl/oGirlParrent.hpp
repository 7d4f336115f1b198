#pragma once
// The dressable girl: one skeleton of `spMainGirl` whose look changes only by naming attachments
// for its slots and by tinting slots. Callers never name skeleton slots: they call the two
// dispatch operations with a body slot (`BodySlot`, 0..20) and an attachment number or a colour.
//
// The model also owns the pose chain of the photo poses: into a pose ("to_photo_pose_" + p, then
// "photo_pose_" + p held) and between poses ("from_photo_pose_" + p first).
//
// The skeleton advances in the end step (every loop of an animation reports onAnimationEnd,
// with the animation that ended in endedAnimation()). A child that overrides onEndStep or
// onAnimationEnd calls this class's version first.
#include <string>
#include <string_view>
#include <variant>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/core/game.hpp"

// An attachment number: the catalogue's attachmentIndex of a thing, or a text a level's start
// look gives (such as "ss_6"). It enters attachment names as its decimal text or as the text.
class AttachmentNumber {
 public:
  AttachmentNumber(int number) : value_(number) {}  // NOLINT: numbers are the common case
  AttachmentNumber(std::string text) : value_(std::move(text)) {}    // NOLINT
  AttachmentNumber(const char* text) : value_(std::string(text)) {}  // NOLINT

  bool isNumber() const { return std::holds_alternative<int>(value_); }
  int number() const { return isNumber() ? std::get<int>(value_) : 0; }
  std::string text() const {
    return isNumber() ? std::to_string(std::get<int>(value_)) : std::get<std::string>(value_);
  }
  friend bool operator==(const AttachmentNumber&, const AttachmentNumber&) = default;

 private:
  std::variant<int, std::string> value_;
};

class oGirlParrent : public GameObject {
 public:
  const char* objectName() const override { return "oGirlParrent"; }

  // Scale 1, animation "idle2", skin "1", no pose, remembered top and bottom 0.
  void onCreate() override;
  // Advances the skeleton one frame at image_speed.
  void onEndStep() override;
  // The pose chain.
  void onAnimationEnd() override;
  // The shadow (image 5) at (x, y + 100 × vertical scale), then the skeleton at (x, y).
  void onDraw() override;

  // --- dispatch --------------------------------------------------------------------------------
  // Puts a thing on a body slot. Slot 8 takes numbers only and names number - 100; slot 10 puts
  // the remembered bottom back on after the top, slot 11 the remembered top after the bottom.
  // Any other slot number does nothing (one line in the debug log).
  void fnSetAttachments(int bodySlot, const AttachmentNumber& number);
  // Tints the painted layers of a body slot; slots 15..20 do nothing; any other number does
  // nothing (one line in the debug log).
  void fnSetAttachmentsColor(int bodySlot, engine::Colour colour);

  // --- set operations (empty the group, then name its attachments) -----------------------------
  void fnSetFace(const AttachmentNumber& n);
  void fnSetBrow(const AttachmentNumber& n);
  void fnSetEyeliner(const AttachmentNumber& n);
  void fnSetShadows(const AttachmentNumber& n);
  void fnSetShadowsDec(const AttachmentNumber& n);
  void fnSetEyes(const AttachmentNumber& n);
  void fnSetEyesDec(const AttachmentNumber& n);
  void fnSetLips(const AttachmentNumber& n);
  void fnSetLipsDec(const AttachmentNumber& n);  // n already reduced by 100
  void fnSetHair(const AttachmentNumber& n);
  void fnSetTop(const AttachmentNumber& n);
  void fnSetBottom(const AttachmentNumber& n);
  void fnSetFull(const AttachmentNumber& n);
  void fnSetShoes(const AttachmentNumber& n);
  void fnSetPrint(const AttachmentNumber& n);
  void fnSetGlasses(const AttachmentNumber& n);
  void fnSetBezel(const AttachmentNumber& n);
  void fnSetEarring(const AttachmentNumber& n);
  void fnSetNecklace(const AttachmentNumber& n);
  void fnSetBracelet(const AttachmentNumber& n);

  // --- reset operations (only empty) -----------------------------------------------------------
  void fnResetFace();
  void fnResetBrow();
  void fnResetEyeliner();
  void fnResetShadows();
  void fnResetShadowsDec();
  void fnResetEyes();
  void fnResetEyesDec();
  void fnResetLips();
  void fnResetLipsDec();
  void fnResetHair();
  void fnResetTop();
  void fnResetBottom();  // the 19 bottom slots and the 19 full layers
  void fnResetFull();    // the five full-only slots
  void fnResetShoes();
  void fnResetPrint();
  void fnResetGlasses();
  void fnResetBezel();
  void fnResetEarring();
  void fnResetNecklace();
  void fnResetBracelet();

  // --- colour operations (only tint, alpha 1) --------------------------------------------------
  void fnSetFaceColor(engine::Colour c);
  void fnSetBrowColor(engine::Colour c);
  void fnSetEyelinerColor(engine::Colour c);
  void fnSetShadowsColor(engine::Colour c);
  void fnSetEyesColor(engine::Colour c);
  void fnSetLipsColor(engine::Colour c);
  void fnSetHairColor(engine::Colour c);
  void fnSetTopColor(engine::Colour c);
  void fnSetBottomColor(engine::Colour c);
  void fnSetFullColor(engine::Colour c);  // top colour, then bottom colour
  void fnSetShoesColor(engine::Colour c);

  // --- poses -----------------------------------------------------------------------------------
  // Moves to a photo pose (1..8): "to_photo_pose_" + pose when none is held, else
  // "from_photo_pose_" + the held pose first. None, no argument or a pose outside 1..8 does
  // nothing (the last one logs a line).
  void fnChangePose(int pose = kNone);
  // The photo pose held or being left, and the one being moved to; kNone when none.
  int currentPoseIndex = kNone;
  int nextPoseIndex = kNone;

  // The attachment numbers last given to body slots 10 and 11.
  AttachmentNumber attachmentTopValue = 0;
  AttachmentNumber attachmentBottomValue = 0;

  // --- the skeleton ----------------------------------------------------------------------------
  engine::SkeletonInstance& skeleton() { return skeleton_; }
  engine::SpriteId skeletonSprite() const { return skeletonSprite_; }
  // Plays a named animation from its start, looping (an unknown name: the current one goes on).
  void playAnimation(std::string_view name) { skeleton_.play(name); }
  std::string_view animationName() const { return skeleton_.animation(); }
  // The animation whose end is being reported (valid during onAnimationEnd).
  const std::string& endedAnimation() const { return endedAnimation_; }
  // Back to the skeleton's own attachments and colours (skin, animation and the remembered top
  // and bottom stay).
  void rebuildSkeleton();
  // The skeleton's height in sprite units at the current vertical scale.
  float spriteHeight() const;

 protected:
  // Draws the skeleton with the instance's scale and alpha, its origin at (px, py).
  void drawSkeletonAt(float px, float py);

 private:
  void empty(std::string_view slot);
  void name(std::string_view slot, const std::string& attachment);
  void tint(std::string_view slot, engine::Colour c);

  engine::SpriteId skeletonSprite_{};
  engine::SkeletonInstance skeleton_{nullptr};
  std::string endedAnimation_;
};
