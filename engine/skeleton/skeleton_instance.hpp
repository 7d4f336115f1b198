#pragma once
// One shown skeleton: the per-instance state over shared SkeletonData — current skin, each
// slot's attachment and colour, the playing animation and its clock, the computed pose — and
// drawing it as textured triangles.
//
// Time: the game runs at 60 frames a second; update(frames) advances the animation by
// frames / 60 * speed seconds. An animation frame is 1/60 s of animation time.
//
// Pose rules, as in the editors' own runtimes: every pose starts from the bones' setup
// transforms and the animation's bone keys are applied on top (rotation and translation added,
// scale multiplied); between two keys a value follows the first key's curve, and a turn takes
// the short way (the change wrapped into [-180, 180)). Slot attachment and colour keys of the
// playing animation are applied on every pose, so they win over earlier calls on those slots;
// slots the animation does not key keep whatever was put on them. Before an animation's first
// key of a timeline, that timeline changes nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/renderer.hpp"
#include "engine/gfx/sprites.hpp"
#include "engine/gfx/types.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace engine {

class Graphics;

// A sprite frame hung on a slot. The sprite's origin sits at (x, y) in the bone's space (x
// along the bone, y up); the picture is scaled, then turned by rotation degrees
// counter-clockwise. The picture stands upright on an unturned bone.
struct SpriteAttachment {
  SpriteId sprite{};
  int frame = 0;
  float x = 0, y = 0;
  float xscale = 1, yscale = 1;
  float rotation = 0;
};

struct SkeletonDrawParams {
  float x = 0, y = 0;            // where the skeleton's origin lands on the target
  float xscale = 1, yscale = 1;  // negative mirrors
  float alpha = 1;
  Colour colour = c_white;       // multiplied into every slot's colour
  // When set, the current animation is first posed at this animation frame (time frame / 60 s)
  // and the instance stays there.
  std::optional<float> frame{};
};

class SkeletonInstance {
public:
  explicit SkeletonInstance(std::shared_ptr<const SkeletonData> data);
  SkeletonInstance(const SkeletonInstance&) = delete;
  SkeletonInstance& operator=(const SkeletonInstance&) = delete;
  SkeletonInstance(SkeletonInstance&&) = default;
  SkeletonInstance& operator=(SkeletonInstance&&) = default;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

  // --- Skins --------------------------------------------------------------------------------
  // Attachment lookups try the current skin, then "default". Switching attaches the new skin's
  // attachments as the editors' runtimes do (the exact rule is written at setSkin in the .cpp):
  // with a skin set before, by each slot's current attachment name; with none set before, by
  // each slot's setup attachment name; a name the new skin lacks leaves the slot unchanged.
  // Unknown skin: false, nothing changes.
  bool setSkin(std::string_view name);
  std::string_view skin() const;  // "" while only the default skin is in use

  // --- Attachments --------------------------------------------------------------------------
  // Names the attachment for a slot. Lookup: attachments made by createAttachment, then the
  // current skin, then "default". A slot or name the skeleton does not hold leaves the slot as
  // it was and returns false (no error).
  bool setAttachment(std::string_view slot, std::string_view name);
  bool setAttachment(int slot, std::string_view name);
  // Empties the slot. False for an unknown slot.
  bool clearAttachment(std::string_view slot);
  bool clearAttachment(int slot);
  // Registers a named attachment made from a sprite frame, usable on any slot through
  // setAttachment. Making it again under the same name replaces it (slots showing it follow).
  // A sprite that does not exist (now) makes an attachment that draws nothing.
  void createAttachment(std::string_view name, const SpriteStore& sprites,
                        const SpriteAttachment& att);
  // Puts a sprite frame straight on a slot. False for an unknown slot.
  bool setSlotSprite(std::string_view slot, const SpriteStore& sprites, const SpriteAttachment& att);
  bool setSlotSprite(int slot, const SpriteStore& sprites, const SpriteAttachment& att);
  // Name of the slot's current attachment ("" for none or an unknown slot).
  std::string_view attachmentName(std::string_view slot) const;
  std::string_view attachmentName(int slot) const;

  // The slot's current attachment (nullptr for none or an unknown slot).
  const Attachment* attachment(int slot) const;
  const Attachment* attachment(std::string_view slot) const { return attachment(data_->findSlot(slot)); }

  // --- Slot colours -------------------------------------------------------------------------
  bool setSlotColour(std::string_view slot, Colour colour, float alpha = 1);
  bool setSlotColour(int slot, Colour colour, float alpha = 1);
  Colour slotColour(std::string_view slot) const;  // white for an unknown slot
  float slotAlpha(std::string_view slot) const;    // 1 for an unknown slot
  const SlotColour& slotColourRgba(int slot) const;

  // Back to the file's own look: setup bone pose, every slot's setup attachment (looked up in
  // the current skin, then "default") and colour. Skin, animation and registered attachments
  // stay.
  void resetToSetupPose();

  // --- Animation ----------------------------------------------------------------------------
  // Plays the named animation from its start, looping; also ends a hold. Unknown name: false,
  // the current animation goes on.
  bool play(std::string_view name);
  void stop();                         // no animation: the setup bone pose
  std::string_view animation() const;  // "" when none
  float duration() const;              // seconds of the current animation (0 when none)
  void setSpeed(float speed);  // a speed that is not a finite number is ignored
  float speed() const { return speed_; }
  // Puts the animation at a time (seconds, wrapped into its length) or animation frame and
  // holds it there: update() no longer advances it, until hold(false) or play().
  void setTime(float seconds);
  void setFrame(float frame) { setTime(frame / 60.0f); }
  void hold(bool on) { held_ = on; }
  bool held() const { return held_; }
  float time() const { return static_cast<float>(time_); }
  float frame() const { return static_cast<float>(time_ * 60.0); }

  // Called with the animation's name when it reaches its end and starts over: at most once per
  // update, however many loops the update covers (an animation shorter than the update's time,
  // or of no length at all, reports once per update). The handler may play another animation.
  // It must not destroy this instance.
  using EndHandler = std::function<void(std::string_view animation)>;
  void setEndHandler(EndHandler handler) { endHandler_ = std::move(handler); }
  // Called after each pose is computed and before it is drawn; it may replace attachments and
  // colours (they show in the drawing of that pose).
  using PoseHook = std::function<void(SkeletonInstance&)>;
  void setPoseHook(PoseHook hook) { poseHook_ = std::move(hook); }

  // Advances by whole game frames: time, end reports, pose, pose hook.
  void update(int frames = 1);

  // --- Pose, drawing, bounds ----------------------------------------------------------------
  // World transform of a bone in the current pose (identity for an unknown index).
  const BoneWorld& boneWorld(int bone);
  const BoneWorld& boneWorld(std::string_view bone);

  // Draws the slots in draw order as textured quads; colours go into the vertices.
  void draw(Renderer& renderer, SpriteStore& sprites, const SkeletonDrawParams& params);
  void draw(Graphics& graphics, const SkeletonDrawParams& params);
  // Box of the attachments that draw, in target pixels relative to the draw position, y down,
  // at the given scale. Empty (all zero) when nothing draws.
  RectF bounds(float xscale = 1, float yscale = 1);
  float height(float yscale = 1) { return bounds(1, yscale).h; }

private:
  enum class Source : std::uint8_t { None, Data, Named, SlotSprite };
  struct AttachmentRef {
    Source source = Source::None;
    int index = -1;
  };
  struct SlotState {
    AttachmentRef attachment;
    SlotColour colour;
  };

  const Attachment* resolve(int slot) const;
  AttachmentRef lookup(int slot, std::string_view name) const;
  void makeSpriteAttachment(Attachment& out, const SpriteStore& sprites,
                            const SpriteAttachment& att) const;
  void ensurePose();
  void computePose();
  void applyAnimation();

  std::shared_ptr<const SkeletonData> data_;
  int skin_ = -1;
  std::vector<SlotState> slots_;
  std::vector<BoneTransform> locals_;
  std::vector<BoneWorld> world_;
  std::vector<Attachment> named_;            // from createAttachment
  skeleton_detail::NameMap<int> namedIndex_;
  std::vector<Attachment> slotSprites_;      // one per slot, for setSlotSprite
  std::vector<Vertex> vertices_;             // draw scratch, kept between frames

  int animation_ = -1;
  double time_ = 0;  // seconds into the current animation
  float speed_ = 1;
  bool held_ = false;
  bool poseDirty_ = true;
  EndHandler endHandler_;
  PoseHook poseHook_;
};

}  // namespace engine
