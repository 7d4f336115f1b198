/*
 * Collects bones, slots, skins and animations as JSON fragments and joins them into one skeleton
 * document; it also crops canvases to their opaque part and formats colours as hex text. Builder
 * calls only change the stored fragments, and toJson() reads them without altering them, so it
 * returns whatever has been added so far. References between bones, slots and animations are not
 * checked, so the caller must keep the names matching. Numbers go through round3() on their way
 * into the document.
 */
#include "tools/assetgen/skeleton_json.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gen {

using nlohmann::json;

namespace {
double round3(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

// Values equal to the defaults are left out to keep the file small. The test looks at the
// unrounded number, so an x of 0.0004 is still written, as 0.
void SkeletonBuilder::bone(const std::string& name, const std::string& parent, double x, double y,
                           double length, double scaleX, double scaleY, double rotation) {
  json b{{"name", name}};
  if (!parent.empty()) b["parent"] = parent;
  if (length != 0) b["length"] = round3(length);
  if (x != 0) b["x"] = round3(x);
  if (y != 0) b["y"] = round3(y);
  if (rotation != 0) b["rotation"] = round3(rotation);
  if (scaleX != 1) b["scaleX"] = round3(scaleX);
  if (scaleY != 1) b["scaleY"] = round3(scaleY);
  bones_.push_back(b);
}

void SkeletonBuilder::slot(const std::string& name, const std::string& bone,
                           const std::string& attachment, const std::string& color) {
  json s{{"name", name}, {"bone", bone}};
  if (!attachment.empty()) s["attachment"] = attachment;
  if (!color.empty()) s["color"] = color;
  slots_.push_back(s);
}

bool SkeletonBuilder::hasSlot(const std::string& name) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const json& s) { return s["name"] == name; });
}

// Adding the same skin, slot and name again replaces the earlier region.
void SkeletonBuilder::region(const std::string& skin, const std::string& slot, const std::string& name,
                             double x, double y, double w, double h, const std::string& path,
                             double rotation) {
  // This test must come before the store below, since indexing skins_ creates the skin. The
  // separate list is needed because a JSON object sorts its keys and forgets the order of
  // creation.
  if (!skins_.contains(skin)) skinOrder_.push_back(skin);
  json a{{"type", "region"}, {"x", round3(x)}, {"y", round3(y)}, {"width", round3(w)}, {"height", round3(h)}};
  if (!path.empty() && path != name) a["path"] = path;
  if (rotation != 0) a["rotation"] = round3(rotation);
  skins_[skin][slot][name] = a;
}

void SkeletonBuilder::animation(const std::string& anim) {
  if (!animations_.contains(anim)) animations_[anim] = json::object();
}

// Keys must come in time order, as nothing sorts them. A second call for the same animation and
// bone replaces the first timeline.
void SkeletonBuilder::rotate(const std::string& anim, const std::string& bone,
                             const std::vector<std::pair<double, double>>& keys) {
  json k = json::array();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto [t, a] = keys[i];
    // Runtimes turn from key to key the short way, so a turn of half a circle or more between
    // two keys is written as even steps of less than that (the same steady spin).
    if (i > 0) {
      const auto [t0, a0] = keys[i - 1];
      // A change of 179 gives 1 step, 180 gives 2 steps of 90, and 360 gives 3 steps of 120. The
      // loop writes only the steps in between; the key itself follows after it.
      const int steps = static_cast<int>(std::floor(std::fabs(a - a0) / 180.0)) + 1;
      for (int s = 1; s < steps; ++s)
        k.push_back({{"time", round3(t0 + (t - t0) * s / steps)},
                     {"angle", round3(a0 + (a - a0) * s / steps)}});
    }
    k.push_back({{"time", round3(t)}, {"angle", round3(a)}});
  }
  animations_[anim]["bones"][bone]["rotate"] = k;
}

void SkeletonBuilder::translate(const std::string& anim, const std::string& bone,
                                const std::vector<std::array<double, 3>>& keys) {
  json k = json::array();
  for (auto& v : keys) k.push_back({{"time", round3(v[0])}, {"x", round3(v[1])}, {"y", round3(v[2])}});
  animations_[anim]["bones"][bone]["translate"] = k;
}

void SkeletonBuilder::scale(const std::string& anim, const std::string& bone,
                            const std::vector<std::array<double, 3>>& keys) {
  json k = json::array();
  for (auto& v : keys) k.push_back({{"time", round3(v[0])}, {"x", round3(v[1])}, {"y", round3(v[2])}});
  animations_[anim]["bones"][bone]["scale"] = k;
}

void SkeletonBuilder::color(const std::string& anim, const std::string& slot,
                            const std::vector<std::pair<double, std::string>>& keys) {
  json k = json::array();
  for (auto& [t, c] : keys) k.push_back({{"time", round3(t)}, {"color", c}});
  animations_[anim]["slots"][slot]["color"] = k;
}

void SkeletonBuilder::attachment(const std::string& anim, const std::string& slot,
                                 const std::vector<std::pair<double, std::string>>& keys) {
  json k = json::array();
  for (auto& [t, n] : keys) {
    json e{{"time", round3(t)}};
    // An empty name is written as null, meaning that the slot shows nothing from this key on.
    e["name"] = n.empty() ? json(nullptr) : json(n);
    k.push_back(e);
  }
  animations_[anim]["slots"][slot]["attachment"] = k;
}

json SkeletonBuilder::toJson() const {
  json j;
  j["skeleton"] = {{"width", round3(width_)}, {"height", round3(height_)}, {"images", "./"}};
  j["bones"] = bones_;
  j["slots"] = slots_;
  json skins = json::array();
  // the default skin first, the others in the order they were made
  std::vector<std::string> order = skinOrder_;
  std::stable_partition(order.begin(), order.end(), [](const std::string& s) { return s == "default"; });
  // Indexing the const skins_ needs an existing key. That holds because region() adds to
  // skinOrder_ only names that it then stores.
  for (const auto& name : order) skins.push_back({{"name", name}, {"attachments", skins_[name]}});
  j["skins"] = skins;
  j["animations"] = animations_;
  return j;
}

Cropped writeCropped(const Pack& pack, const std::string& rel, const Canvas& canvas) {
  const PixelBox b = opaqueBounds(canvas.surface());
  Cropped c;
  // A clear canvas has no crop to copy, so the default offset 0 and size 1 by 1 are returned to
  // match the image written.
  if (b.w == 0) {
    Canvas one(1, 1);
    pack.png(rel, one);
    return c;
  }
  Canvas out(b.w, b.h);
  // The negative offset brings the crop's top left corner to (0, 0), and SOURCE copies alpha as it
  // is instead of blending.
  cairo_set_source_surface(out.cr(), canvas.surface(), -b.x, -b.y);
  cairo_set_operator(out.cr(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(out.cr());
  pack.png(rel, out);
  c.w = b.w;
  c.h = b.h;
  // With a canvas 100 wide and a crop 20 wide starting at 10, dx is 10 + 10 - 50 = -30.
  c.dx = b.x + b.w / 2.0 - canvas.width() / 2.0;
  c.dy = b.y + b.h / 2.0 - canvas.height() / 2.0;
  return c;
}

std::string rgbaText(double r, double g, double b, double a) {
  // Clamping keeps each channel at two hex digits, so the text is 8 characters long and fits the
  // buffer. For example 0.5 gives 127.5, rounded to 128, written "80".
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
  return buf;
}

}  // namespace gen
