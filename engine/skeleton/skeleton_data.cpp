/*
 * Turns a skeleton's JSON text into a shared, read-only SkeletonData whose bones, slots, skins,
 * attachments and timelines refer to each other by index instead of by name. The load overloads
 * fetch the text and supply an image loader, parse builds the JSON tree, and SkeletonLoader walks
 * that tree section by section, because later sections look up names stored by earlier ones. A
 * LoadError thrown on the way ends the load with nullptr and a message, so a half-filled skeleton
 * is not handed out. Numbers are checked when read and again where they combine, to keep
 * infinities out of the poses. The remaining code evaluates Bezier curves, places picture corners,
 * looks names up and estimates memory.
 */
#include "engine/skeleton/skeleton_data.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/data/files.hpp"

namespace engine {

using nlohmann::json;

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Thrown by the reading helpers and SkeletonLoader, and caught in SkeletonData::parse, which
// copies the message to the caller's error text.
struct LoadError {
  std::string message;
};

// A number of the file as a finite float: numbers beyond the float range (1e39, or 1e400, which
// the JSON reader turns into infinity) are refused, never carried on as infinities.
float toFloat(const json& v, const char* what) {
  if (!v.is_number()) throw LoadError{std::string("\"") + what + "\" is not a number"};
  const double d = v.get<double>();
  // The limit is tested on the double, before the cast: converting a value outside the float range
  // has no defined result in C++.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    throw LoadError{std::string("\"") + what + "\" is out of range"};
  return static_cast<float>(d);
}

// An absent key and an explicit null both give the default; a value of another type is an error,
// so a mistyped number is not silently replaced.
float num(const json& obj, const char* key, float def) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return def;
  return toFloat(*it, key);
}

std::string str(const json& obj, const char* key, std::string def = {}) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return def;
  if (!it->is_string()) throw LoadError{std::string("\"") + key + "\" is not a text"};
  return it->get<std::string>();
}

// Returns a reference into the tree, or to one static null, so callers may bind it without a copy
// and treat a missing section like a null one.
const json& member(const json& obj, const char* key) {
  static const json kNull;  // immutable
  auto it = obj.find(key);
  return it == obj.end() ? kNull : *it;
}

// Gives -1 for a character that is no hex digit, which parseColour turns into an error.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "RRGGBBAA" or "RRGGBB".
SlotColour parseColour(const std::string& text) {
  if (text.size() != 8 && text.size() != 6) throw LoadError{"bad colour \"" + text + "\""};
  // Alpha starts at 1, so six digits mean opaque: "ff8000" gives 1, 128/255 (about 0.502), 0 and
  // alpha 1.
  float ch[4] = {1, 1, 1, 1};
  // The size is 6 or 8 by now, so reading text[i + 1] stays inside the text.
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) throw LoadError{"bad colour \"" + text + "\""};
    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {ch[0], ch[1], ch[2], ch[3]};
}

// The key's "curve": absent (linear), "stepped", or a Bezier in either of the two forms editors
// export. Other texts and lists of another length read as linear.
Curve readCurve(const json& key) {
  Curve c;
  auto it = key.find("curve");
  if (it == key.end() || it->is_null()) return c;
  if (it->is_string()) {
    if (*it == "stepped") c.kind = Curve::Kind::Stepped;
    return c;
  }
  // In the number form "curve" itself is the first control x and the other three sit beside it as
  // c2, c3 and c4; left out, they give the end points 0, 1 and 1.
  if (it->is_number()) {
    c.cx1 = toFloat(*it, "curve");
    c.cy1 = num(key, "c2", 0);
    c.cx2 = num(key, "c3", 1);
    c.cy2 = num(key, "c4", 1);
  } else if (it->is_array()) {
    if (it->size() != 4) return c;
    c.cx1 = toFloat((*it)[0], "curve");
    c.cy1 = toFloat((*it)[1], "curve");
    c.cx2 = toFloat((*it)[2], "curve");
    c.cy2 = toFloat((*it)[3], "curve");
  } else {
    throw LoadError{"\"curve\" is neither a text, a number nor a list"};
  }
  // Only a complete set of control values gets here; the early returns above keep the default
  // kind.
  c.kind = Curve::Kind::Bezier;
  // With both control x values in 0..1 the curve's x never runs backwards, which bezierAt's
  // bracket search depends on. The y values stay free, so a curve may overshoot.
  c.cx1 = std::clamp(c.cx1, 0.0f, 1.0f);
  c.cx2 = std::clamp(c.cx2, 0.0f, 1.0f);
  return c;
}

bool finite(const BoneWorld& w) {
  return std::isfinite(w.a) && std::isfinite(w.b) && std::isfinite(w.c) && std::isfinite(w.d) &&
         std::isfinite(w.x) && std::isfinite(w.y);
}

// The largest share of a span's change a curve reaches: a Bezier's y stays within the hull of
// its control values 0, cy1, cy2 and 1.
float reach(const Curve& c) {
  // Linear and stepped spans do not leave their two key values. For a Bezier with cy2 = 1.5 the
  // result is 1.5; the sign is dropped because checkReach tests both directions.
  if (c.kind != Curve::Kind::Bezier) return 1;
  return std::max({1.0f, std::fabs(c.cy1), std::fabs(c.cy2)});
}

// Drops the last slash too: "a/b/c.json" gives "a/b", and a name without a slash gives the empty
// text.
std::string folderOf(std::string_view rel) {
  auto slash = rel.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(rel.substr(0, slash));
}

// Joins the parts and resolves "." and ".." lexically; the file areas accept only plain names.
std::string joinPath(const std::string& folder, const std::string& images, const std::string& name) {
  std::filesystem::path p(folder);
  p /= images;
  // The extension is appended as text, so a dot inside a picture's name survives. With folder
  // "hero", images "./img/" and name "../x/arm" the result is "hero/x/arm.png".
  p /= name + ".png";
  return p.lexically_normal().generic_string();
}

}  // namespace

// The angle of the vector (a, c), in degrees from -180 to 180. The two scales below are lengths of
// (a, c) and (b, d), hence never negative: a mirrored axis does not show as a negative scale.
float BoneWorld::rotation() const { return std::atan2(c, a) * kRadToDeg; }
float BoneWorld::scaleX() const { return std::sqrt(a * a + c * c); }
float BoneWorld::scaleY() const { return std::sqrt(b * b + d * d); }

namespace {
// Points of the Bezier from 0 to 1 through p1 and p2, at t.
double bezier(double t, double p1, double p2) {
  // The start point 0 drops out of the cubic and the end point 1 leaves the bare t * t * t.
  const double u = 1 - t;
  return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}
// Derivative of bezier() by t, used for the Newton steps in bezierAt.
double bezierSlope(double t, double p1, double p2) {
  const double u = 1 - t;
  return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}
}  // namespace

// Maps the share of time passed in a span to the share of change. Input outside 0..1 is held at
// the ends, which also gives exactly 0 and 1 there.
float Curve::bezierAt(float x) const {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  // Find the t where the curve's x is x (x grows with t), by Newton steps kept inside a
  // shrinking bracket, then read y there.
  double lo = 0, hi = 1, t = x;
  // The loop is bounded, so a curve that converges slowly still ends with the best t found so far.
  for (int i = 0; i < 32; ++i) {
    const double err = bezier(t, cx1, cx2) - x;
    if (std::fabs(err) < 1e-7) break;
    (err < 0 ? lo : hi) = t;
    const double slope = bezierSlope(t, cx1, cx2);
    // A nearly flat slope would throw the step far away, so it yields lo, which the next test
    // rejects in favour of halving.
    double next = slope > 1e-9 ? t - err / slope : lo;
    // Example with cx1 = cx2 = 0 and x = 0.125: from t = 0.125 the Newton step lands at 2.75,
    // outside the bracket 0.125..1, so t becomes the middle, 0.5625. The negated test would also
    // catch a NaN.
    if (!(next > lo && next < hi)) next = (lo + hi) / 2;
    t = next;
  }
  return static_cast<float>(bezier(t, cy1, cy2));
}

// Writes the corners as x, y pairs in the order top left, top right, bottom right, bottom left.
// Each is scaled first, then rotated, then moved; another order would skew the picture or shift
// its anchor. A 4 by 2 picture anchored at its centre (2, 1), turned 90 degrees and placed at (10,
// 0), has its top left (-2, 1) land at (9, -2).
void placeAttachment(Attachment& att, float x, float y, float rotation, float scaleX,
                     float scaleY, float w, float h, float ox, float oy) {
  // Picture corners relative to its anchor, y up: top edge at +oy, bottom at oy - h.
  const float left = -ox, right = w - ox, top = oy, bottom = oy - h;
  const float local[8] = {left, top, right, top, right, bottom, left, bottom};
  const float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
  for (int i = 0; i < 4; ++i) {
    float px = local[i * 2] * scaleX, py = local[i * 2 + 1] * scaleY;
    att.corners[i * 2] = x + c * px - s * py;
    att.corners[i * 2 + 1] = y + s * px + c * py;
  }
}

// Fills one SkeletonData during a single run(). It holds references to the data and the image
// loader, so both must outlive it.
class SkeletonLoader {
public:
  SkeletonLoader(SkeletonData& d, std::string_view jsonRel,
                 const SkeletonData::ImageLoader& loadImage)
      : d_(d), folder_(folderOf(jsonRel)), loadImage_(loadImage) {}

  // The order of the calls matters: slots name bones, skins name slots and are sized by their
  // number, and animations name both. The images folder must be known before skins ask for
  // pictures.
  void run(const json& root) {
    if (!root.is_object()) throw LoadError{"not a JSON object"};
    const json& sk = member(root, "skeleton");
    if (sk.is_object()) {
      d_.width_ = num(sk, "width", 0);
      d_.height_ = num(sk, "height", 0);
      images_ = str(sk, "images", "./");
    }
    readBones(member(root, "bones"));
    readSlots(member(root, "slots"));
    readSkins(member(root, "skins"));
    readAnimations(member(root, "animations"));
  }

private:
  // A parent must be listed before its children. That rules out cycles and gives each parent a
  // lower index than its children, so one forward pass can compute the world poses.
  void readBones(const json& bones) {
    if (bones.is_null()) return;
    if (!bones.is_array()) throw LoadError{"\"bones\" is not a list"};
    for (const json& b : bones) {
      if (!b.is_object()) throw LoadError{"bone is not an object"};
      BoneData bone;
      bone.name = str(b, "name");
      if (bone.name.empty()) throw LoadError{"bone without a name"};
      if (d_.boneIndex_.contains(bone.name)) throw LoadError{"duplicate bone " + bone.name};
      std::string parent = str(b, "parent");
      if (!parent.empty()) {
        auto it = d_.boneIndex_.find(parent);
        if (it == d_.boneIndex_.end())
          throw LoadError{"bone " + bone.name + " has unknown parent " + parent};
        bone.parent = it->second;
      }
      bone.length = num(b, "length", 0);
      bone.setup.x = num(b, "x", 0);
      bone.setup.y = num(b, "y", 0);
      bone.setup.rotation = num(b, "rotation", 0);
      bone.setup.scaleX = num(b, "scaleX", 1);
      bone.setup.scaleY = num(b, "scaleY", 1);
      // The index is the size before push_back, and the name is copied into the map before the
      // bone is moved away.
      d_.boneIndex_.emplace(bone.name, static_cast<int>(d_.bones_.size()));
      d_.bones_.push_back(std::move(bone));
    }
    // The setup pose must stay finite where the bones' values compound.
    std::vector<BoneWorld> world(d_.bones_.size());
    for (std::size_t i = 0; i < world.size(); ++i) {
      const BoneData& bone = d_.bones_[i];
      const BoneWorld* parent =
          bone.parent < 0 ? nullptr : &world[static_cast<std::size_t>(bone.parent)];
      // The parent's entry is already filled, since its index is lower.
      world[i] = composeBone(parent, bone.setup);
      // Values that fit a float alone can overflow together: 1e20 times 1e20 is past the float
      // range.
      if (!finite(world[i])) throw LoadError{"bone " + bone.name + " is out of range"};
    }
  }

  // Slots keep the order of the file, and their position in the list is the index used by skins
  // and timelines.
  void readSlots(const json& slots) {
    if (slots.is_null()) return;
    if (!slots.is_array()) throw LoadError{"\"slots\" is not a list"};
    for (const json& s : slots) {
      if (!s.is_object()) throw LoadError{"slot is not an object"};
      SlotData slot;
      slot.name = str(s, "name");
      if (slot.name.empty()) throw LoadError{"slot without a name"};
      if (d_.slotIndex_.contains(slot.name)) throw LoadError{"duplicate slot " + slot.name};
      std::string bone = str(s, "bone");
      auto it = d_.boneIndex_.find(bone);
      if (it == d_.boneIndex_.end())
        throw LoadError{"slot " + slot.name + " has unknown bone " + bone};
      slot.bone = it->second;
      // Kept as a name, not an index: the skins have not been read yet, and each skin may hold a
      // different attachment under it.
      slot.attachment = str(s, "attachment");
      std::string colour = str(s, "color");
      if (!colour.empty()) slot.colour = parseColour(colour);
      d_.slotIndex_.emplace(slot.name, static_cast<int>(d_.slots_.size()));
      d_.slots_.push_back(std::move(slot));
    }
  }

  // Both layouts end in readSkin with a map from slot name to that slot's attachments.
  void readSkins(const json& skins) {
    if (skins.is_null()) return;
    if (skins.is_array()) {  // current layout: [{"name":..,"attachments":{..}}]
      for (const json& s : skins) {
        if (!s.is_object()) throw LoadError{"skin is not an object"};
        readSkin(str(s, "name"), member(s, "attachments"));
      }
    } else if (skins.is_object()) {  // older layout: {"skinName": {..}}
      for (auto it = skins.begin(); it != skins.end(); ++it) readSkin(it.key(), it.value());
    } else {
      throw LoadError{"\"skins\" is neither a list nor an object"};
    }
  }

  void readSkin(const std::string& name, const json& slots) {
    if (name.empty()) throw LoadError{"skin without a name"};
    if (d_.skinIndex_.contains(name)) throw LoadError{"duplicate skin " + name};
    Skin skin;
    skin.name = name;
    // One map for each slot, empty where the skin has nothing, so a slot index can be used
    // directly in findAttachment.
    skin.slots.resize(d_.slots_.size());
    if (!slots.is_null()) {
      if (!slots.is_object()) throw LoadError{"skin " + name + " attachments not an object"};
      for (auto it = slots.begin(); it != slots.end(); ++it) {
        auto si = d_.slotIndex_.find(it.key());
        if (si == d_.slotIndex_.end())
          throw LoadError{"skin " + name + " names unknown slot " + it.key()};
        if (!it->is_object()) throw LoadError{"skin " + name + " slot entry not an object"};
        for (auto at = it->begin(); at != it->end(); ++at) {
          int index = readAttachment(at.key(), at.value());
          // Skipped kinds get no entry, so findAttachment reports -1 for them. The entry's key is
          // the lookup name, whatever "name" or "path" say.
          if (index >= 0) skin.slots[static_cast<std::size_t>(si->second)][at.key()] = index;
        }
      }
    }
    int index = static_cast<int>(d_.skins_.size());
    d_.skinIndex_.emplace(name, index);
    if (name == "default") d_.defaultSkin_ = index;
    d_.skins_.push_back(std::move(skin));
  }

  // Region attachments only; other kinds (meshes, boxes, paths, points, clips) are skipped.
  int readAttachment(const std::string& key, const json& a) {
    if (!a.is_object()) throw LoadError{"attachment " + key + " is not an object"};
    std::string type = str(a, "type", "region");
    if (type != "region") return -1;
    // The picture is chosen by "path", else "name", else the key: key "hand" with name "hand-l"
    // and no path loads "hand-l.png", while the attachment is still called "hand".
    std::string name = str(a, "name", key);
    std::string path = str(a, "path", name);
    SkeletonData::LoadedImage image = imageFor(path);
    // A size in the file wins over the picture's own, which is used only when the file gives none.
    float w = num(a, "width", static_cast<float>(image.width));
    float h = num(a, "height", static_cast<float>(image.height));
    Attachment att;
    att.name = key;
    att.sprite = image.sprite;
    // Half the width and height as anchor puts the picture's centre at x, y.
    placeAttachment(att, num(a, "x", 0), num(a, "y", 0), num(a, "rotation", 0),
                    num(a, "scaleX", 1), num(a, "scaleY", 1), w, h, w / 2, h / 2);
    // Each number was finite when read, but scaling and adding them can still overflow.
    for (float v : att.corners)
      if (!std::isfinite(v)) throw LoadError{"attachment " + key + " is out of range"};
    d_.attachments_.push_back(std::move(att));
    return static_cast<int>(d_.attachments_.size()) - 1;
  }

  // Asks the loader once for each normalised path, so attachments sharing a picture share its
  // sprite. Results without a valid sprite are remembered too and not tried again.
  SkeletonData::LoadedImage imageFor(const std::string& path) {
    std::string rel = joinPath(folder_, images_, path);
    auto it = loaded_.find(rel);
    if (it != loaded_.end()) return it->second;
    SkeletonData::LoadedImage image;
    if (loadImage_) image = loadImage_(rel);
    // Inside the cache miss, so a sprite is listed once for its path, however many attachments use
    // it.
    if (image.sprite.valid()) d_.images_.push_back(image.sprite);
    loaded_.emplace(rel, image);
    return image;
  }

  void readAnimations(const json& anims) {
    if (anims.is_null()) return;
    if (!anims.is_object()) throw LoadError{"\"animations\" is not an object"};
    // nlohmann::json keeps object members sorted by key, so animations are numbered in name order,
    // not file order, and a name cannot occur twice.
    for (auto it = anims.begin(); it != anims.end(); ++it) {
      if (!it->is_object()) throw LoadError{"animation " + it.key() + " is not an object"};
      Animation anim;
      anim.name = it.key();
      readBoneTimelines(anim, member(*it, "bones"));
      readSlotTimelines(anim, member(*it, "slots"));
      d_.animationIndex_.emplace(anim.name, static_cast<int>(d_.animations_.size()));
      d_.animations_.push_back(std::move(anim));
    }
  }

  // Taking only the last time works because keyList has already checked the order. The animation's
  // duration is thus that of its longest timeline.
  static void noteTime(Animation& anim, const std::vector<float>& times) {
    if (!times.empty()) anim.duration = std::max(anim.duration, times.back());
  }

  // Keys must be a list of objects in time order.
  static const json& keyList(const json& keys, const std::string& what) {
    if (!keys.is_array()) throw LoadError{what + " keys are not a list"};
    float last = -1;
    for (const json& k : keys) {
      if (!k.is_object()) throw LoadError{what + " key is not an object"};
      float t = num(k, "time", 0);
      // Equal times are allowed; only a step backwards is refused. A key without "time" counts as
      // 0, so leaving it out after a later key is an error.
      if (t < last) throw LoadError{what + " keys out of time order"};
      last = t;
    }
    // Handed back so callers can loop over the checked list directly; it still belongs to the JSON
    // tree.
    return keys;
  }

  // Every value a bone timeline can give, on its keys or between them (a Bezier may overshoot,
  // a turn takes the short way), stays finite once put on the bone's setup value.
  static void checkReach(const BoneTimeline& t, const BoneTransform& setup,
                         const std::string& what) {
    const bool rotate = t.kind == BoneTimeline::Kind::Rotate;
    const bool scale = t.kind == BoneTimeline::Kind::Scale;
    // Tests both ends of the range a span can reach, each combined with the setup value: scales
    // multiply it, the other kinds add to it.
    auto fits = [&](float from, float to, float m, float base) {
      // Two finite keys can be too far apart, such as -3e38 and 3e38, whose difference is
      // infinite.
      if (!std::isfinite(to - from)) return false;
      // A turn by the short way covers at most 180 degrees, whatever the keys say. From 10 with a
      // reach of 1.5 the range tested is -260 to 280.
      const float change = rotate ? 180.0f : std::fabs(to - from);
      for (float v : {from + change * m, from - change * m})
        if (!std::isfinite(v) || !std::isfinite(scale ? base * v : base + v)) return false;
      return true;
    };
    for (std::size_t k = 0; k < t.times.size(); ++k) {
      // The last key is paired with itself, so its own value is tested as well. An empty timeline
      // does not enter the loop, so the size minus 1 cannot wrap.
      const std::size_t n = std::min(k + 1, t.times.size() - 1);
      const float m = reach(t.curves[k]);
      const bool ok = rotate ? fits(t.a[k], t.a[n], m, setup.rotation)
                             : fits(t.a[k], t.a[n], m, scale ? setup.scaleX : setup.x) &&
                                   fits(t.b[k], t.b[n], m, scale ? setup.scaleY : setup.y);
      if (!ok) throw LoadError{what + " is out of range"};
    }
  }

  void readBoneTimelines(Animation& anim, const json& bones) {
    if (bones.is_null()) return;
    if (!bones.is_object()) throw LoadError{"animation " + anim.name + " bones not an object"};
    for (auto it = bones.begin(); it != bones.end(); ++it) {
      auto bi = d_.boneIndex_.find(it.key());
      if (bi == d_.boneIndex_.end())
        throw LoadError{"animation " + anim.name + " names unknown bone " + it.key()};
      if (!it->is_object()) throw LoadError{"animation " + anim.name + " bone entry"};
      for (auto tl = it->begin(); tl != it->end(); ++tl) {
        BoneTimeline t;
        t.bone = bi->second;
        const std::string& kind = tl.key();
        if (kind == "rotate") t.kind = BoneTimeline::Kind::Rotate;
        else if (kind == "translate") t.kind = BoneTimeline::Kind::Translate;
        else if (kind == "scale") t.kind = BoneTimeline::Kind::Scale;
        else continue;  // shear and other timelines are not used
        // A missing x or y leaves that axis at its setup value: scales are multiplied, so 1, and
        // offsets are added, so 0.
        float def = t.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
        for (const json& k : keyList(tl.value(), anim.name + " " + kind)) {
          t.times.push_back(num(k, "time", 0));
          if (t.kind == BoneTimeline::Kind::Rotate) {
            // The turn may be stored under either name; "angle" wins if both are present.
            t.a.push_back(k.contains("angle") ? num(k, "angle", 0) : num(k, "value", 0));
            // Unused for turns, but filled so that times, a, b and curves stay the same length and
            // share one index.
            t.b.push_back(0);
          } else {
            t.a.push_back(num(k, "x", def));
            t.b.push_back(num(k, "y", def));
          }
          t.curves.push_back(readCurve(k));
        }
        // Must come before the move below, which empties t.
        checkReach(t, d_.bones_[static_cast<std::size_t>(t.bone)].setup,
                   "animation " + anim.name + " " + kind + " of " + it.key());
        noteTime(anim, t.times);
        // Empty timelines are dropped, so a stored one has at least one key.
        if (!t.times.empty()) anim.bones.push_back(std::move(t));
      }
    }
  }

  // Reads attachment switches and colour changes; other slot timelines are passed over without an
  // error.
  void readSlotTimelines(Animation& anim, const json& slots) {
    if (slots.is_null()) return;
    if (!slots.is_object()) throw LoadError{"animation " + anim.name + " slots not an object"};
    for (auto it = slots.begin(); it != slots.end(); ++it) {
      auto si = d_.slotIndex_.find(it.key());
      if (si == d_.slotIndex_.end())
        throw LoadError{"animation " + anim.name + " names unknown slot " + it.key()};
      if (!it->is_object()) throw LoadError{"animation " + anim.name + " slot entry"};
      for (auto tl = it->begin(); tl != it->end(); ++tl) {
        const std::string& kind = tl.key();
        if (kind == "attachment") {
          AttachmentTimeline t;
          t.slot = si->second;
          for (const json& k : keyList(tl.value(), anim.name + " attachment")) {
            t.times.push_back(num(k, "time", 0));
            // An absent or null name is stored as the empty text. Names have no curves, as nothing
            // can be blended between them.
            t.names.push_back(str(k, "name"));
          }
          noteTime(anim, t.times);
          if (!t.times.empty()) anim.attachments.push_back(std::move(t));
        } else if (kind == "color" || kind == "rgba" || kind == "rgb" || kind == "alpha") {
          ColourTimeline t;
          t.slot = si->second;
          // The flags record which channels the timeline holds: "color" and "rgba" set both, "rgb"
          // leaves alpha out and "alpha" leaves the colour out. The channels left out still hold a
          // filler value in the keys.
          t.setsRgb = kind != "alpha";
          t.setsAlpha = kind != "rgb";
          for (const json& k : keyList(tl.value(), anim.name + " " + kind)) {
            t.times.push_back(num(k, "time", 0));
            SlotColour c;
            if (kind == "alpha") c.a = num(k, "value", 1);
            else c = parseColour(str(k, "color", "ffffffff"));
            t.colours.push_back(c);
            t.curves.push_back(readCurve(k));
          }
          noteTime(anim, t.times);
          if (!t.times.empty()) anim.colours.push_back(std::move(t));
        }
      }
    }
  }

  SkeletonData& d_;
  std::string folder_;
  // Stays at the JSON file's own folder when the file has no "skeleton" object.
  std::string images_ = "./";
  const SkeletonData::ImageLoader& loadImage_;
  // Normalised picture path to load result, for imageFor.
  std::unordered_map<std::string, SkeletonData::LoadedImage> loaded_;
};

// Returns nullptr on failure and, if error is given, the reason; on success error is left
// untouched.
std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view jsonText,
                                                        std::string_view jsonRel,
                                                        const ImageLoader& loadImage,
                                                        std::string* error) {
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::exception& e) {
    // The reader's reason: a syntax error, or a number too large for a double (1e400).
    if (error) *error = std::string("bad JSON: ") + e.what();
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  try {
    // Works on a fresh object that only this call holds, so on an error the partly filled data is
    // freed with it.
    SkeletonLoader(*data, jsonRel, loadImage).run(root);
  } catch (const LoadError& e) {
    if (error) *error = e.message;
    return nullptr;
  } catch (const json::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const Files& files, SpriteStore& sprites,
                                                       std::string_view rel, std::string* error) {
  // Notes the sprites apart from the skeleton, because after a failure there is no skeleton left
  // to ask for them.
  std::vector<SpriteId> loaded;
  ImageLoader loader = [&](const std::string& imageRel) {
    LoadedImage image;
    image.sprite = sprites.loadPngDeferred(files, imageRel);
    sprites.setKind(image.sprite, PictureKind::Skeleton);
    // The size is needed at once, as attachments without a size of their own take the picture's.
    // Only sprites the store knows are noted for removal.
    if (const SpriteInfo* info = sprites.info(image.sprite)) {
      image.width = info->width;
      image.height = info->height;
      loaded.push_back(image.sprite);
    }
    return image;
  };
  auto data = load(files, rel, loader, error);
  // A skeleton that fails takes its images with it.
  if (!data)
    for (SpriteId id : loaded) sprites.remove(id);
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const Files& files, std::string_view rel,
                                                       const ImageLoader& loadImage,
                                                       std::string* error) {
  std::optional<std::string> text = files.readText(rel);
  if (!text) {
    if (error) *error = "cannot read " + std::string(rel);
    return nullptr;
  }
  return parse(*text, rel, loadImage, error);
}

// A skeleton without bones, slots, skins or animations, for which the name lookups below give -1.
std::shared_ptr<const SkeletonData> SkeletonData::empty() {
  return std::make_shared<const SkeletonData>();
}

// Gives -1 for an unknown name, as do the other lookups below.
int SkeletonData::findBone(std::string_view name) const {
  auto it = boneIndex_.find(name);
  return it == boneIndex_.end() ? -1 : it->second;
}
int SkeletonData::findSlot(std::string_view name) const {
  auto it = slotIndex_.find(name);
  return it == slotIndex_.end() ? -1 : it->second;
}
int SkeletonData::findSkin(std::string_view name) const {
  auto it = skinIndex_.find(name);
  return it == skinIndex_.end() ? -1 : it->second;
}
int SkeletonData::findAnimation(std::string_view name) const {
  auto it = animationIndex_.find(name);
  return it == animationIndex_.end() ? -1 : it->second;
}
int SkeletonData::findAttachment(int skin, int slot, std::string_view name) const {
  // Range checks let callers pass on a -1 from findSkin or findSlot without testing it first.
  if (skin < 0 || skin >= static_cast<int>(skins_.size())) return -1;
  const auto& slots = skins_[static_cast<std::size_t>(skin)].slots;
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return -1;
  const auto& map = slots[static_cast<std::size_t>(slot)];
  auto it = map.find(name);
  return it == map.end() ? -1 : it->second;
}

namespace {

// A capacity up to 15 is taken as held inside the string object, as common libraries do, and costs
// nothing extra; above that the ending zero byte is added, so 30 gives 31.
std::size_t heapOf(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }
template <class T>
std::size_t heapOf(const std::vector<T>& v) {
  // Counts reserved room, not just used elements, and only the array itself; memory the elements
  // own is added by approxBytes.
  return v.capacity() * sizeof(T);
}
template <class V>
std::size_t heapOf(const skeleton_detail::NameMap<V>& m) {
  // An estimate for a hash map: one pointer for each bucket, then for each entry the pair, two
  // pointers of node overhead and the key's own text.
  std::size_t n = m.bucket_count() * sizeof(void*);
  for (const auto& [k, v] : m) n += sizeof(std::pair<const std::string, V>) + 2 * sizeof(void*) + heapOf(k);
  return n;
}

}  // namespace

// Adds up the object, its arrays and maps, then the memory owned by their elements. Names kept
// both in an element and in an index map are counted in both places. Pictures count only as sprite
// ids, without their pixels.
std::size_t SkeletonData::approxBytes() const {
  std::size_t n = sizeof(*this) + heapOf(bones_) + heapOf(slots_) + heapOf(skins_) +
                  heapOf(animations_) + heapOf(attachments_) + heapOf(images_) +
                  heapOf(boneIndex_) + heapOf(slotIndex_) + heapOf(skinIndex_) + heapOf(animationIndex_);
  for (const BoneData& b : bones_) n += heapOf(b.name);
  for (const SlotData& s : slots_) n += heapOf(s.name) + heapOf(s.attachment);
  for (const Attachment& a : attachments_) n += heapOf(a.name);
  for (const Skin& s : skins_) {
    // Covers the map objects themselves; the loop below adds their buckets and entries.
    n += heapOf(s.name) + heapOf(s.slots);
    for (const auto& m : s.slots) n += heapOf(m);
  }
  for (const Animation& a : animations_) {
    n += heapOf(a.name) + heapOf(a.bones) + heapOf(a.colours) + heapOf(a.attachments);
    // New vectors in a timeline must be added here and in the loops below, or the estimate falls
    // short.
    for (const BoneTimeline& t : a.bones) n += heapOf(t.times) + heapOf(t.a) + heapOf(t.b) + heapOf(t.curves);
    for (const ColourTimeline& t : a.colours) n += heapOf(t.times) + heapOf(t.colours) + heapOf(t.curves);
    for (const AttachmentTimeline& t : a.attachments) {
      n += heapOf(t.times) + heapOf(t.names);
      for (const std::string& s : t.names) n += heapOf(s);
    }
  }
  return n;
}

}  // namespace engine
