#pragma once
// Skeleton files: the shared, read-only part of a skeletal animation (bones, slots, skins with
// region attachments, animations), loaded once from the common editor JSON layout and shared by
// every SkeletonInstance that shows it.
//
// Coordinates inside the data are the file's own: y grows UP, rotations are degrees
// counter-clockwise. SkeletonInstance converts to the y-down screen when it draws.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/gfx/sprites.hpp"

namespace engine {

class Files;

namespace skeleton_detail {
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return std::hash<std::string_view>{}(s);
  }
};
template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
}  // namespace skeleton_detail

// A bone's local transform (relative to its parent), y up.
struct BoneTransform {
  float x = 0, y = 0;
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
};

// A bone's world transform in skeleton space (y up): world = (a b; c d) * local + (x, y).
struct BoneWorld {
  float a = 1, b = 0, c = 0, d = 1;
  float x = 0, y = 0;
  float rotation() const;  // degrees, counter-clockwise, of the bone's x axis
  float scaleX() const;    // length of the bone's x axis
  float scaleY() const;    // length of the bone's y axis
};

// The world transform of a bone with this local transform under parent (nullptr: a root bone).
inline BoneWorld composeBone(const BoneWorld* parent, const BoneTransform& l) {
  constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
  const float r = l.rotation * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  const float la = cs * l.scaleX, lb = -sn * l.scaleY, lc = sn * l.scaleX, ld = cs * l.scaleY;
  if (!parent) return {la, lb, lc, ld, l.x, l.y};
  const BoneWorld& p = *parent;
  return {p.a * la + p.b * lc, p.a * lb + p.b * ld, p.c * la + p.d * lc, p.c * lb + p.d * ld,
          p.a * l.x + p.b * l.y + p.x, p.c * l.x + p.d * l.y + p.y};
}

struct BoneData {
  std::string name;
  int parent = -1;  // index into bones, always smaller than this bone's index
  float length = 0;
  BoneTransform setup;
};

// RGBA, each 0..1.
struct SlotColour {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const SlotColour&, const SlotColour&) = default;
};

// A picture hung on a bone: a quad in the bone's space with a texture. Region attachments of
// the file and sprite frames put on slots at run time are both of this kind.
struct Attachment {
  std::string name;
  SpriteId sprite;  // kNoSprite: the image is missing, the attachment draws nothing
  int frame = 0;
  // The quad's corners in bone space (y up), in the order top-left, top-right, bottom-right,
  // bottom-left of the picture; precomputed from offset, rotation, scale and size.
  float corners[8] = {};
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // setup attachment name, empty for none
  SlotColour colour;
};

struct Skin {
  std::string name;
  // Per slot: attachment name -> index into SkeletonData::attachments().
  std::vector<skeleton_detail::NameMap<int>> slots;
};

// How a key eases into the next one. A Bezier runs from (0, 0) to (1, 1) through the control
// points (cx1, cy1) and (cx2, cy2): x is the share of the span's time, y the share of the change
// of value (below 0 or above 1 overshoots). cx1 and cx2 lie in [0, 1], so x grows with t.
struct Curve {
  enum class Kind : std::uint8_t { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
  // The share of the change reached at share x (0..1) of the span's time: x itself when linear,
  // 0 when stepped; for a Bezier, the curve's y where its x equals x.
  float at(float x) const {
    return kind == Kind::Linear ? x : kind == Kind::Stepped ? 0.0f : bezierAt(x);
  }

private:
  float bezierAt(float x) const;
};

// Animation timelines. Keys are sorted by time; a key's curve covers the span to the next key.
struct BoneTimeline {
  enum class Kind { Rotate, Translate, Scale };
  int bone = 0;
  Kind kind = Kind::Rotate;
  std::vector<float> times;
  std::vector<float> a, b;  // rotate: a = angle; translate/scale: a = x, b = y
  std::vector<Curve> curves;
};

struct ColourTimeline {
  int slot = 0;
  bool setsRgb = true, setsAlpha = true;
  std::vector<float> times;
  std::vector<SlotColour> colours;
  std::vector<Curve> curves;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<std::string> names;  // empty = no attachment
};

struct Animation {
  std::string name;
  float duration = 0;  // seconds
  std::vector<BoneTimeline> bones;
  std::vector<ColourTimeline> colours;
  std::vector<AttachmentTimeline> attachments;
};

class SkeletonData {
public:
  // What the image callback gives back for one PNG: the sprite (kNoSprite when missing) and
  // its size in pixels (used when a region does not give its own width and height).
  struct LoadedImage {
    SpriteId sprite;
    int width = 0, height = 0;
  };
  // Called once per distinct image path (relative to the package/save roots, e.g.
  // "sprites/girl/images/head.png").
  using ImageLoader = std::function<LoadedImage(const std::string& rel)>;

  // Parses skeleton JSON. jsonRel is the file's own relative path: its folder plus the file's
  // "images" folder is where the region images are looked up. Returns nullptr (and the reason
  // in *error) for bad JSON or inconsistent content (unknown parent bone, slot with unknown
  // bone, skin or animation naming an unknown slot or bone, malformed colours or curves), and
  // for numbers that do not fit: a number that is no finite 32-bit float (1e39; 1e400 already
  // fails as bad JSON), or values that overflow once combined (an attachment's corners, the setup pose of the bones,
  // a bone's setup value with an animation key on it). A missing image is no failure: that
  // attachment draws nothing.
  //
  // Key curves, as editors export them: absent = linear, "stepped", or a Bezier given as
  // "curve": [cx1, cy1, cx2, cy2] or as "curve": cx1, "c2": cy1, "c3": cx2, "c4": cy2 (c2..c4
  // default to 0, 1, 1), control points as shares of the span (cx outside [0, 1] is clamped).
  // A curve list of another length is read as linear.
  static std::shared_ptr<const SkeletonData> parse(std::string_view jsonText,
                                                   std::string_view jsonRel,
                                                   const ImageLoader& loadImage,
                                                   std::string* error = nullptr);
  // Reads the file through the file areas and loads its images into the sprite store (one
  // frame, no smoothing). A missing file fails like bad content.
  static std::shared_ptr<const SkeletonData> load(const Files& files, SpriteStore& sprites,
                                                  std::string_view rel,
                                                  std::string* error = nullptr);
  // The same with images loaded by the callback.
  static std::shared_ptr<const SkeletonData> load(const Files& files, std::string_view rel,
                                                  const ImageLoader& loadImage,
                                                  std::string* error = nullptr);
  // A skeleton without bones, slots or animations (draws nothing).
  static std::shared_ptr<const SkeletonData> empty();

  float width() const { return width_; }
  float height() const { return height_; }

  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<Skin>& skins() const { return skins_; }
  const std::vector<Animation>& animations() const { return animations_; }
  const std::vector<Attachment>& attachments() const { return attachments_; }
  // Every distinct sprite loaded for this skeleton's images. The data does not own them: whoever
  // loaded the skeleton deletes them from the sprite store together with it.
  const std::vector<SpriteId>& images() const { return images_; }

  // About how many bytes the data takes on the heap (the memory report; its images are sprites
  // and count there).
  std::size_t approxBytes() const;

  int findBone(std::string_view name) const;
  int findSlot(std::string_view name) const;
  int findSkin(std::string_view name) const;
  int findAnimation(std::string_view name) const;
  int defaultSkin() const { return defaultSkin_; }  // -1 when the file has no "default" skin
  // Attachment index of name for slot in skin (-1 when the skin does not hold it).
  int findAttachment(int skin, int slot, std::string_view name) const;

private:
  friend class SkeletonLoader;
  float width_ = 0, height_ = 0;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<Skin> skins_;
  std::vector<Animation> animations_;
  std::vector<Attachment> attachments_;
  std::vector<SpriteId> images_;
  int defaultSkin_ = -1;
  skeleton_detail::NameMap<int> boneIndex_, slotIndex_, skinIndex_, animationIndex_;
};

// Fills the quad corners of an attachment: a w x h picture whose point (ox, oy) (pixels from
// its top-left, y down) sits at (x, y) in bone space, scaled and then rotated counter-clockwise.
void placeAttachment(Attachment& att, float x, float y, float rotation, float scaleX,
                     float scaleY, float w, float h, float ox, float oy);

}  // namespace engine
