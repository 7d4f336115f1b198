/*
 * Plays one animation at a time over shared, read-only SkeletonData and turns the pose into
 * textured triangles. Changing the animation or its time marks the pose dirty; computePose() then
 * copies the setup bones, applies the timelines, composes world transforms and calls the pose
 * hook. update() recomputes on every call, draw() and bounds() only when the pose is dirty. Each
 * slot holds a colour and a reference (source plus index) that resolve() turns into an attachment.
 * Bones restart from setup for each pose, but slots keep what timelines or callers last wrote
 * until resetToSetupPose().
 */
#include "engine/skeleton/skeleton_instance.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/gfx/graphics.hpp"

namespace engine {

namespace {

// update() counts in frames, timelines in seconds: at speed 1 one frame moves the time by 1/60 s.
constexpr float kFps = 60.0f;

// boneWorld() returns this by reference for an unknown bone, so it has to outlive the call.
const BoneWorld kIdentity{};

// Index of the last key at or before t, -1 when t is before the first key.
int keyAt(const std::vector<float>& times, float t) {
  // upper_bound finds the first key strictly after t, so a key exactly at t already counts. With
  // times {0, 0.5, 1} and t = 0.5 it stops at index 2 and the result is 1; of several keys at the
  // same time the last one wins.
  auto it = std::upper_bound(times.begin(), times.end(), t);
  return static_cast<int>(it - times.begin()) - 1;
}

// Where t lies between key k and the next: the next key's index (k itself on the last key) and
// the share of the change reached, after key k's curve.
struct Mix {
  std::size_t next;
  float f;
};
Mix mixAt(const std::vector<float>& times, const std::vector<Curve>& curves, int i, float t) {
  const std::size_t k = static_cast<std::size_t>(i);
  // On the last key next is k and f is 0, so callers blend the key with itself and its value holds
  // from there on.
  if (k + 1 >= times.size()) return {k, 0};
  const float span = times[k + 1] - times[k];
  // Two keys at the same time give a span of 0; the test keeps that from becoming a division by
  // zero.
  return {k + 1, span > 0 ? curves[k].at((t - times[k]) / span) : 0};
}

// f may lie below 0 or above 1 when a Bezier curve overshoots; the result then passes beyond a or
// b.
float lerp(float a, float b, float f) { return a + (b - a) * f; }

// A turn from one angle to another the short way: the change wrapped into [-180, 180).
float shortTurn(float from, float to) {
  const float change = to - from;
  if (change >= -180.0f && change < 180.0f) return change;
  // From 170 to -170 the change is -340: adding 180 gives -160, fmod keeps it, adding 360 gives
  // 200, and taking off 180 leaves a turn of +20. The second step is needed because fmod keeps the
  // sign of its first argument. A change of exactly 180 comes out as -180.
  float d = std::fmod(change + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

}  // namespace

// A null pointer is replaced by the empty skeleton, so the other methods use data_ without
// checking it. The per-slot and per-bone arrays must have their sizes before resetToSetupPose(),
// which loops over slots_. Six vertices per slot are reserved because draw() emits two triangles
// for each.
SkeletonInstance::SkeletonInstance(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::empty()) {
  const std::size_t nBones = data_->bones().size(), nSlots = data_->slots().size();
  slots_.resize(nSlots);
  locals_.resize(nBones);
  world_.resize(nBones);
  slotSprites_.resize(nSlots);
  vertices_.reserve(nSlots * 6);
  resetToSetupPose();
}

// --- Skins -----------------------------------------------------------------------------------

// What a switch attaches, slot by slot, as the editors' runtimes do:
//  - a skin was set before: a slot showing an attachment of the file whose name the new skin
//    holds for that slot now shows the new skin's attachment of that name;
//  - no skin was set before: a slot whose setup attachment name the new skin holds for that
//    slot now shows the new skin's attachment of that name, whatever it showed;
//  - every other slot keeps what it shows: a name the new skin lacks (there is no fallback to
//    "default" here), an empty slot (when a skin was set before), a sprite put on at run time
//    (when a skin was set before).
// Setting the skin already set changes nothing.
bool SkeletonInstance::setSkin(std::string_view name) {
  const int skin = data_->findSkin(name);
  if (skin < 0) return false;
  if (skin == skin_) return true;
  const bool hadSkin = skin_ >= 0;
  // hadSkin is taken before this assignment and the loop below searches through skin_, so the
  // order matters.
  skin_ = skin;
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    AttachmentRef& ref = slots_[s].attachment;
    const std::string* wanted = nullptr;
    if (!hadSkin) {
      wanted = &data_->slots()[s].attachment;
    } else if (ref.source == Source::Data) {
      // Only attachments of the file are matched by name; named ones and slot sprites leave wanted
      // null and stay in place.
      wanted = &data_->attachments()[static_cast<std::size_t>(ref.index)].name;
    }
    if (!wanted || wanted->empty()) continue;
    const int found = data_->findAttachment(skin_, static_cast<int>(s), *wanted);
    if (found >= 0) ref = {Source::Data, found};
  }
  return true;
}

std::string_view SkeletonInstance::skin() const {
  if (skin_ < 0) return {};
  return data_->skins()[static_cast<std::size_t>(skin_)].name;
}

// --- Attachments -----------------------------------------------------------------------------

SkeletonInstance::AttachmentRef SkeletonInstance::lookup(int slot, std::string_view name) const {
  // Attachments made by createAttachment() come first, so they hide one of the same name in the
  // skin, for every slot.
  if (auto it = namedIndex_.find(name); it != namedIndex_.end()) return {Source::Named, it->second};
  int found = data_->findAttachment(skin_, slot, name);
  // The default skin is the fallback, searched only if it is not the skin just tried. Either index
  // can be negative (no skin set, no default skin), and findAttachment() is relied on to find
  // nothing then.
  if (found < 0 && skin_ != data_->defaultSkin())
    found = data_->findAttachment(data_->defaultSkin(), slot, name);
  if (found >= 0) return {Source::Data, found};
  return {};
}

bool SkeletonInstance::setAttachment(std::string_view slot, std::string_view name) {
  return setAttachment(data_->findSlot(slot), name);
}

// An unknown name returns false and leaves the slot showing what it did; emptying a slot takes
// clearAttachment(). The pose is not marked dirty because bones do not depend on attachments. A
// running attachment timeline that has reached a key overrides this choice at the next
// computePose().
bool SkeletonInstance::setAttachment(int slot, std::string_view name) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
  AttachmentRef ref = lookup(slot, name);
  if (ref.source == Source::None) return false;
  slots_[static_cast<std::size_t>(slot)].attachment = ref;
  return true;
}

bool SkeletonInstance::clearAttachment(std::string_view slot) {
  return clearAttachment(data_->findSlot(slot));
}

bool SkeletonInstance::clearAttachment(int slot) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
  slots_[static_cast<std::size_t>(slot)].attachment = {};
  return true;
}

// Size and origin are read from the store once, here, and baked into the corners. An unknown
// sprite yields kNoSprite and a quad without size, which draw() and bounds() skip. out.name is
// left alone: createAttachment() sets it, setSlotSprite() does not.
void SkeletonInstance::makeSpriteAttachment(Attachment& out, const SpriteStore& sprites,
                                            const SpriteAttachment& att) const {
  const SpriteInfo* info = sprites.info(att.sprite);
  out.sprite = info ? att.sprite : kNoSprite;
  // The frame is clamped, not wrapped: frame 7 of a 4-frame sprite becomes 3, and -1 becomes 0.
  out.frame = info && info->frames > 0 ? std::clamp(att.frame, 0, info->frames - 1) : 0;
  float w = info ? static_cast<float>(info->width) : 0.0f;
  float h = info ? static_cast<float>(info->height) : 0.0f;
  float ox = info ? info->xorigin : 0.0f, oy = info ? info->yorigin : 0.0f;
  placeAttachment(out, att.x, att.y, att.rotation, att.xscale, att.yscale, w, h, ox, oy);
}

// Reusing a name overwrites its entry in place and keeps the index, so slots already showing that
// attachment change with it. No slot shows a new one until setAttachment() or an attachment
// timeline names it.
void SkeletonInstance::createAttachment(std::string_view name, const SpriteStore& sprites,
                                        const SpriteAttachment& att) {
  auto it = namedIndex_.find(name);
  if (it == namedIndex_.end()) {
    it = namedIndex_.emplace(std::string(name), static_cast<int>(named_.size())).first;
    named_.emplace_back();
  }
  Attachment& out = named_[static_cast<std::size_t>(it->second)];
  out.name = std::string(name);
  makeSpriteAttachment(out, sprites, att);
}

bool SkeletonInstance::setSlotSprite(std::string_view slot, const SpriteStore& sprites,
                                     const SpriteAttachment& att) {
  return setSlotSprite(data_->findSlot(slot), sprites, att);
}

bool SkeletonInstance::setSlotSprite(int slot, const SpriteStore& sprites,
                                     const SpriteAttachment& att) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
  makeSpriteAttachment(slotSprites_[static_cast<std::size_t>(slot)], sprites, att);
  // Each slot owns one entry in slotSprites_, so the index is the slot itself, and setting another
  // sprite replaces the previous one.
  slots_[static_cast<std::size_t>(slot)].attachment = {Source::SlotSprite, slot};
  return true;
}

// Does no range check on slot: callers either loop over slots_ or go through attachment(), which
// checks. References hold indices rather than pointers, so an entry rewritten in place is picked
// up at the next call.
const Attachment* SkeletonInstance::resolve(int slot) const {
  const AttachmentRef& ref = slots_[static_cast<std::size_t>(slot)].attachment;
  const std::size_t i = static_cast<std::size_t>(ref.index);
  switch (ref.source) {
    case Source::None: return nullptr;
    case Source::Data: return &data_->attachments()[i];
    case Source::Named: return &named_[i];
    case Source::SlotSprite: return &slotSprites_[i];
  }
  return nullptr;
}

std::string_view SkeletonInstance::attachmentName(std::string_view slot) const {
  return attachmentName(data_->findSlot(slot));
}

const Attachment* SkeletonInstance::attachment(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
  return resolve(slot);
}

std::string_view SkeletonInstance::attachmentName(int slot) const {
  const Attachment* att = attachment(slot);
  return att ? std::string_view(att->name) : std::string_view();
}

// --- Colours ---------------------------------------------------------------------------------

bool SkeletonInstance::setSlotColour(std::string_view slot, Colour colour, float alpha) {
  return setSlotColour(data_->findSlot(slot), colour, alpha);
}

// Takes effect at the next draw without a new pose, since draw() reads slot colours directly. A
// colour timeline that has reached its first key writes over the channels it sets at the next
// computePose().
bool SkeletonInstance::setSlotColour(int slot, Colour colour, float alpha) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
  SlotColour& c = slots_[static_cast<std::size_t>(slot)].colour;
  c.r = static_cast<float>(colourRed(colour)) / 255.0f;
  c.g = static_cast<float>(colourGreen(colour)) / 255.0f;
  c.b = static_cast<float>(colourBlue(colour)) / 255.0f;
  c.a = std::clamp(alpha, 0.0f, 1.0f);
  return true;
}

const SlotColour& SkeletonInstance::slotColourRgba(int slot) const {
  // Static because the function returns a reference; an unknown slot reads as opaque white.
  static const SlotColour kWhite{};  // immutable
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return kWhite;
  return slots_[static_cast<std::size_t>(slot)].colour;
}

Colour SkeletonInstance::slotColour(std::string_view slot) const {
  const SlotColour& c = slotColourRgba(data_->findSlot(slot));
  // Rounds rather than truncates, so a channel stored as n / 255 comes back as n even if the float
  // product lands just below it.
  return makeColourRgb(static_cast<int>(std::lround(c.r * 255)),
                       static_cast<int>(std::lround(c.g * 255)),
                       static_cast<int>(std::lround(c.b * 255)));
}

float SkeletonInstance::slotAlpha(std::string_view slot) const {
  return slotColourRgba(data_->findSlot(slot)).a;
}

// Restores colours and attachments at once and leaves the bones to the next computePose(). The
// skin, the animation and its time stay as they are. Setup names are searched in the current skin,
// then in the default one; named attachments are not considered, unlike in lookup(). A name found
// in neither leaves the slot empty.
void SkeletonInstance::resetToSetupPose() {
  const auto& slotData = data_->slots();
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    slots_[s].colour = slotData[s].colour;
    slots_[s].attachment = {};
    if (!slotData[s].attachment.empty()) {
      int slot = static_cast<int>(s);
      int found = data_->findAttachment(skin_, slot, slotData[s].attachment);
      if (found < 0) found = data_->findAttachment(data_->defaultSkin(), slot, slotData[s].attachment);
      if (found >= 0) slots_[s].attachment = {Source::Data, found};
    }
  }
  poseDirty_ = true;
}

// --- Animation -------------------------------------------------------------------------------

bool SkeletonInstance::play(std::string_view name) {
  int anim = data_->findAnimation(name);
  if (anim < 0) return false;
  animation_ = anim;
  time_ = 0;
  held_ = false;
  poseDirty_ = true;
  return true;
}

// The bones return to the setup pose at the next computePose(); slots keep the last colours and
// attachments the animation gave them.
void SkeletonInstance::stop() {
  animation_ = -1;
  time_ = 0;
  poseDirty_ = true;
}

std::string_view SkeletonInstance::animation() const {
  if (animation_ < 0) return {};
  return data_->animations()[static_cast<std::size_t>(animation_)].name;
}

float SkeletonInstance::duration() const {
  if (animation_ < 0) return 0;
  return data_->animations()[static_cast<std::size_t>(animation_)].duration;
}

// Wraps the time into the animation and holds it there: update() stops advancing until play()
// clears held_. With a duration of 2, 5 becomes 1 and -0.5 becomes 1.5, while 2 itself becomes 0,
// the start. Without an animation, or with one of no length, the time is 0.
void SkeletonInstance::setTime(float seconds) {
  float d = duration();
  if (!std::isfinite(seconds)) seconds = 0;
  if (d > 0) {
    seconds = std::fmod(seconds, d);
    if (seconds < 0) seconds += d;
  } else {
    seconds = 0;
  }
  time_ = seconds;
  held_ = true;
  poseDirty_ = true;
}

// A NaN or infinite speed is ignored and the old one kept, as it would spread into time_. A
// negative speed plays backwards, wrapping from the start to the end.
void SkeletonInstance::setSpeed(float speed) {
  if (std::isfinite(speed)) speed_ = speed;
}

void SkeletonInstance::update(int frames) {
  if (animation_ >= 0 && !held_ && frames > 0) {
    const double d = duration();
    bool ended = true;  // an animation without length ends on every update
    if (d > 0) {
      time_ += static_cast<double>(frames) / kFps * speed_;
      // Running backwards past 0 counts as an end too. With a duration of 1, a time of 0.99 and
      // two frames at speed 1, the time reaches about 1.023, so the animation ends and goes on
      // from 0.023.
      ended = time_ >= d || time_ < 0;
      if (ended) {
        // fmod drops any number of whole loops at once, so a large step still calls the handler a
        // single time.
        time_ = std::fmod(time_, d);
        if (time_ < 0) time_ += d;
        // A tiny negative remainder plus d can round to d itself, which lies outside [0, d). The
        // negated test catches NaN as well.
        if (!(time_ >= 0 && time_ < d)) time_ = 0;  // rounding at the edge
      }
    }
    // Called after the time has wrapped but before the pose is computed, so a play() made by the
    // handler already shows in this update.
    if (ended && endHandler_) endHandler_(animation());
  }
  // Runs even when held or with no animation, so the pose hook is called on every update.
  computePose();
}

// Bone values are relative to the setup pose: rotation and translation add to it, scale multiplies
// it. Colours and attachments replace the slot's own values. A timeline whose first key is still
// ahead changes nothing, so its slot keeps whatever it had. Needs animation_ >= 0 and locals_
// freshly filled from setup.
void SkeletonInstance::applyAnimation() {
  const Animation& anim = data_->animations()[static_cast<std::size_t>(animation_)];
  const float t = static_cast<float>(time_);
  for (const BoneTimeline& tl : anim.bones) {
    int i = keyAt(tl.times, t);
    if (i < 0) continue;
    const auto [n, f] = mixAt(tl.times, tl.curves, i, t);
    const std::size_t k = static_cast<std::size_t>(i);
    BoneTransform& bone = locals_[static_cast<std::size_t>(tl.bone)];
    switch (tl.kind) {
      case BoneTimeline::Kind::Rotate:
        // With keys 170 and -170 and f = 0.5 this adds 170 + 20 * 0.5 = 180 degrees, where a plain
        // lerp would pass through 0.
        bone.rotation += tl.a[k] + shortTurn(tl.a[k], tl.a[n]) * f;
        break;
      case BoneTimeline::Kind::Translate:
        bone.x += lerp(tl.a[k], tl.a[n], f);
        bone.y += lerp(tl.b[k], tl.b[n], f);
        break;
      case BoneTimeline::Kind::Scale:
        bone.scaleX *= lerp(tl.a[k], tl.a[n], f);
        bone.scaleY *= lerp(tl.b[k], tl.b[n], f);
        break;
    }
  }
  for (const ColourTimeline& tl : anim.colours) {
    int i = keyAt(tl.times, t);
    if (i < 0) continue;
    const auto [n, f] = mixAt(tl.times, tl.curves, i, t);
    const std::size_t k = static_cast<std::size_t>(i);
    const SlotColour& c0 = tl.colours[k];
    const SlotColour& c1 = tl.colours[n];
    SlotColour& c = slots_[static_cast<std::size_t>(tl.slot)].colour;
    if (tl.setsRgb) {
      c.r = lerp(c0.r, c1.r, f);
      c.g = lerp(c0.g, c1.g, f);
      c.b = lerp(c0.b, c1.b, f);
    }
    if (tl.setsAlpha) c.a = lerp(c0.a, c1.a, f);
  }
  for (const AttachmentTimeline& tl : anim.attachments) {
    int i = keyAt(tl.times, t);
    if (i < 0) continue;
    const std::string& name = tl.names[static_cast<std::size_t>(i)];
    // An empty name is a key that hides the attachment. It cannot go through setAttachment(),
    // which never empties a slot.
    if (name.empty()) clearAttachment(tl.slot);
    else setAttachment(tl.slot, name);
  }
}

void SkeletonInstance::computePose() {
  const auto& bones = data_->bones();
  // Starting again from setup keeps the offsets added by applyAnimation() from piling up pose
  // after pose.
  for (std::size_t i = 0; i < bones.size(); ++i) locals_[i] = bones[i].setup;
  if (animation_ >= 0) applyAnimation();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const int parent = bones[i].parent;
    // A parent's index is smaller than its child's, so its world transform has already been
    // renewed in this same pass.
    world_[i] = composeBone(parent < 0 ? nullptr : &world_[static_cast<std::size_t>(parent)],
                            locals_[i]);
  }
  // Cleared before the hook runs: a boneWorld() call from the hook then reads world_ instead of
  // starting computePose() again.
  poseDirty_ = false;
  if (poseHook_) poseHook_(*this);
}

void SkeletonInstance::ensurePose() {
  if (poseDirty_) computePose();
}

// --- Pose, drawing, bounds -------------------------------------------------------------------

const BoneWorld& SkeletonInstance::boneWorld(int bone) {
  if (bone < 0 || bone >= static_cast<int>(world_.size())) return kIdentity;
  ensurePose();
  return world_[static_cast<std::size_t>(bone)];
}

const BoneWorld& SkeletonInstance::boneWorld(std::string_view bone) {
  return boneWorld(data_->findBone(bone));
}

void SkeletonInstance::draw(Graphics& graphics, const SkeletonDrawParams& params) {
  draw(graphics.renderer(), graphics.sprites(), params);
}

void SkeletonInstance::draw(Renderer& renderer, SpriteStore& sprites,
                            const SkeletonDrawParams& params) {
  if (params.frame) {
    // Showing a chosen frame must not leave a playing animation held, so held_ is put back
    // afterwards.
    bool wasHeld = held_;
    setFrame(*params.frame);
    held_ = wasHeld;
  }
  ensurePose();
  const float tr = static_cast<float>(colourRed(params.colour)) / 255.0f;
  const float tg = static_cast<float>(colourGreen(params.colour)) / 255.0f;
  const float tb = static_cast<float>(colourBlue(params.colour)) / 255.0f;
  const auto& slotData = data_->slots();
  vertices_.clear();
  TextureHandle batch = kNoTexture;
  // Sends the collected triangles in one call. Slots are drawn in index order, later ones on top,
  // so only neighbours sharing a texture are merged: textures A, A, B, A take three calls.
  auto flush = [&] {
    if (!vertices_.empty())
      renderer.drawTriangles(batch, vertices_.data(), static_cast<int>(vertices_.size()));
    vertices_.clear();
  };
  static constexpr float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
  // Two triangles, top-left/top-right/bottom-right and top-left/bottom-right/bottom-left, matching
  // the corner order of Attachment and of kU and kV.
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    const Attachment* att = resolve(static_cast<int>(s));
    if (!att || !att->sprite.valid()) continue;
    const SlotColour& sc = slots_[s].colour;
    const float a = sc.a * params.alpha;
    if (a <= 0) continue;
    TextureHandle tex = sprites.frameTexture(att->sprite, att->frame);
    if (tex == kNoTexture) continue;
    // batch starts as kNoTexture, which tex cannot be here, so the first visible slot always sets
    // it; that first flush has nothing to send.
    if (tex != batch) {
      flush();
      batch = tex;
    }
    const BoneWorld& w = world_[static_cast<std::size_t>(slotData[s].bone)];
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
      const float lx = att->corners[i * 2], ly = att->corners[i * 2 + 1];
      Vertex& v = quad[i];
      v.x = params.x + (w.a * lx + w.b * ly + w.x) * params.xscale;
      // Subtracting turns the skeleton's y-up into the screen's y-down: a point 10 up, with yscale
      // 2 and params.y 100, lands at 80.
      v.y = params.y - (w.c * lx + w.d * ly + w.y) * params.yscale;
      v.r = sc.r * tr;
      v.g = sc.g * tg;
      v.b = sc.b * tb;
      v.a = a;
      v.u = kU[i];
      v.v = kV[i];
    }
    for (int i : kOrder) vertices_.push_back(quad[i]);
  }
  flush();
}

// The box is relative to the skeleton's origin with y down; the caller adds the draw position.
// Slots with zero alpha count here although draw() skips them.
RectF SkeletonInstance::bounds(float xscale, float yscale) {
  ensurePose();
  const auto& slotData = data_->slots();
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  bool any = false;
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    const Attachment* att = resolve(static_cast<int>(s));
    if (!att || !att->sprite.valid()) continue;
    const BoneWorld& w = world_[static_cast<std::size_t>(slotData[s].bone)];
    for (int i = 0; i < 4; ++i) {
      const float lx = att->corners[i * 2], ly = att->corners[i * 2 + 1];
      const float x = (w.a * lx + w.b * ly + w.x) * xscale;
      const float y = -(w.c * lx + w.d * ly + w.y) * yscale;
      // Min and max are taken after scaling, so a negative scale mirrors the box without making
      // its size negative.
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
      any = true;
    }
  }
  // With nothing to show, the limits still hold their extreme starting values and their difference
  // would overflow.
  if (!any) return {};
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
