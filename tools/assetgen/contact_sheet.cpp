// A contact sheet of the package: every picture as a labelled thumbnail, and the girl skeleton
// drawn from its own file in the setup pose.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/assets/asset_manifest.hpp"
#include "tools/assetgen/pack.hpp"

namespace fs = std::filesystem;

namespace gen {

namespace {

// The value of a timeline at time t (linear between keys; before the first key, the first).
double sampleKeys(const nlohmann::json& keys, const char* field, double t, double fallback) {
  if (!keys.is_array() || keys.empty()) return fallback;
  double pt = keys[0].value("time", 0.0), pv = keys[0].value(field, fallback);
  if (t <= pt) return pv;
  for (const auto& k : keys) {
    const double kt = k.value("time", 0.0), kv = k.value(field, fallback);
    if (t <= kt) return kt > pt ? pv + (kv - pv) * (t - pt) / (kt - pt) : kv;
    pt = kt;
    pv = kv;
  }
  return pv;
}

// Draws a skeleton file with the default skin and slot colours, in its setup pose or in an
// animation at time t (bone rotations and translations).
void drawSkeleton(cairo_t* cr, const fs::path& file, double cx, double cy, double scale,
                  const std::map<std::string, std::string>& overrides = {}, const std::string& animation = "",
                  double t = 0) {
  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in);
  const nlohmann::json anim = animation.empty() ? nlohmann::json() : j["animations"].value(animation, nlohmann::json());
  std::map<std::string, cairo_matrix_t> world;
  cairo_matrix_t base;
  cairo_matrix_init_translate(&base, cx, cy);
  cairo_matrix_scale(&base, scale, -scale);
  for (const auto& b : j["bones"]) {
    const std::string name = b["name"];
    double x = b.value("x", 0.0), y = b.value("y", 0.0), rot = b.value("rotation", 0.0);
    if (anim.is_object() && anim.contains("bones") && anim["bones"].contains(name)) {
      const auto& tl = anim["bones"][name];
      rot += sampleKeys(tl.value("rotate", nlohmann::json()), "angle", t, 0.0);
      x += sampleKeys(tl.value("translate", nlohmann::json()), "x", t, 0.0);
      y += sampleKeys(tl.value("translate", nlohmann::json()), "y", t, 0.0);
    }
    cairo_matrix_t local;
    cairo_matrix_init_translate(&local, x, y);
    cairo_matrix_rotate(&local, rot * M_PI / 180);
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &local, b.contains("parent") ? &world.at(b["parent"].get<std::string>()) : &base);
    world[name] = m;
  }
  const nlohmann::json* def = nullptr;
  for (const auto& s : j["skins"])
    if (s["name"] == "default") def = &s["attachments"];
  const fs::path dir = file.parent_path();
  for (const auto& s : j["slots"]) {
    const std::string slot = s["name"];
    std::string att = s.value("attachment", "");
    if (auto it = overrides.find(slot); it != overrides.end()) att = it->second;
    if (att.empty() || !def || !def->contains(slot) || !(*def)[slot].contains(att)) continue;
    const auto& a = (*def)[slot][att];
    const std::string path = a.value("path", att);
    cairo_surface_t* img = cairo_image_surface_create_from_png((dir / (path + ".png")).string().c_str());
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(img);
      continue;
    }
    const double w = a.value("width", 1.0), h = a.value("height", 1.0);
    cairo_save(cr);
    cairo_set_matrix(cr, &world.at(s["bone"].get<std::string>()));
    cairo_translate(cr, a.value("x", 0.0), a.value("y", 0.0));
    cairo_rotate(cr, a.value("rotation", 0.0) * M_PI / 180);
    cairo_scale(cr, 1, -1);
    cairo_translate(cr, -w / 2, -h / 2);
    cairo_scale(cr, w / cairo_image_surface_get_width(img), h / cairo_image_surface_get_height(img));
    // slot colour multiplies the picture
    const std::string col = s.value("color", "ffffffff");
    const double r = std::stoi(col.substr(0, 2), nullptr, 16) / 255.0, g = std::stoi(col.substr(2, 2), nullptr, 16) / 255.0,
                 bl = std::stoi(col.substr(4, 2), nullptr, 16) / 255.0;
    cairo_push_group(cr);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgb(cr, r, g, bl);
    cairo_mask_surface(cr, img, 0, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
  }
}

}  // namespace

bool writeContactSheet(const std::string& packageDir, const std::string& file, const Fonts& fonts,
                       const std::string& only) {
  std::vector<std::string> pictures;
  for (const auto& e : fs::recursive_directory_iterator(packageDir)) {
    if (!e.is_regular_file() || e.path().extension() != ".png") continue;
    const std::string rel = fs::relative(e.path(), packageDir).string();
    if (rel.rfind("sprites/res/spMainGirl/", 0) == 0) continue;  // shown as the drawn girl
    if (!only.empty() && rel.find(only) == std::string::npos) continue;
    pictures.push_back(rel);
  }
  std::sort(pictures.begin(), pictures.end());
  const int cell = 150, label = 26, cols = 16;
  // "girl" draws only the girl skeleton
  if (only == "girl") pictures.clear();
  const int girlW = 640, girlH = (only.empty() || only == "girl") ? 1100 : 0;
  const int rows = static_cast<int>((pictures.size() + cols - 1) / cols);
  const int poseRow = only == "girl" ? 560 : 0;
  const int W = std::max(cols * cell, 2 * girlW), H = girlH + poseRow + rows * (cell + label) + 20;
  Canvas sheet(W, H);
  cairo_t* cr = sheet.cr();
  cairo_rectangle(cr, 0, 0, W, H);
  setColor(cr, hex(0xf4f1f6));
  cairo_fill(cr);
  const fs::path girl = fs::path(packageDir) / assets::girlSkeletonPath();
  if (girlH > 0 && fs::exists(girl)) {
    drawSkeleton(cr, girl, girlW / 2.0, girlH / 2.0, 1.0);
    drawSkeleton(cr, girl, girlW * 1.5, girlH / 2.0, 1.0,
                 {{"clothes/body", "clothes/body_f_19"}, {"clothes/butt", "clothes/butt_f_19"},
                  {"clothes/arm_left1", "clothes/arm_left1_f_19"}, {"clothes/arm_right1", "clothes/arm_right1_f_19"},
                  {"clothes/leg_left1", ""}, {"clothes/leg_right1", ""}, {"mk_hair_up", "mk_hair_up_12"},
                  {"mk_hair_back", "mk_hair_back_12"}, {"glasses", "glasses_1"}, {"necklace_front", "necklace_0"},
                  {"clothes/foot_left1", "clothes/foot_left1_3"}, {"clothes/foot_right1", "clothes/foot_right1_3"}});
  }
  if (poseRow > 0) {
    // the eight photo poses and four reactions, half size
    const char* anims[] = {"photo_pose_1", "photo_pose_2", "photo_pose_3", "photo_pose_4", "photo_pose_5",
                           "photo_pose_6", "photo_pose_7", "photo_pose_8", "animation4", "idea", "think", "emotion_2"};
    for (int i = 0; i < 12; ++i)
      drawSkeleton(cr, girl, 100 + i * 200.0, girlH + poseRow / 2.0, 0.5, {}, anims[i], i < 8 ? 0.0 : 0.6);
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int x = static_cast<int>(i % cols) * cell, y = girlH + poseRow + static_cast<int>(i / cols) * (cell + label);
    cairo_surface_t* img = cairo_image_surface_create_from_png((fs::path(packageDir) / pictures[i]).string().c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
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
    cairo_surface_destroy(img);
    std::string name = pictures[i];
    if (name.size() > 30) name = "…" + name.substr(name.size() - 29);
    drawText(cr, fonts.regular(), name, x + cell / 2.0, y + cell + label / 2.0 - 3, 11, cell - 4, pal::ink, pal::ink, 0);
  }
  return sheet.writePng(file);
}

}  // namespace gen
