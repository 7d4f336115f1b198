#pragma once
// A small skeleton for the skeleton runtime tests: a three-bone chain (root -> arm -> hand),
// three slots, a default and a "blue" skin, and two animations.
//
//   root  at (0, 0)
//   arm   on root at (10, 0), turned 90 degrees, scaled 1.5
//   hand  on arm at (20, 0), turned 90 degrees, scaled 2 x 1
//
// "wave" (2 s): arm rotate 0 -> 30 (linear, 0..0.5 s), holds 30 (stepped) until 1 s, 90 at 1 s,
//               back to 0 at 2 s; root translate (0,0) -> (20,-10) over 2 s; hand scale x 1 -> 3.
// "blink" (0.5 s): glove attachment "glove" at 0, "mitten" at 0.2, none at 0.4;
//                  body colour white at 0 -> transparent black at 0.5.
// "tiny" (1e-9 s) and "still" (no length): one glove key each.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_data.hpp"
#include "temp_dir.hpp"

namespace skeleton_fixture {

inline const char* kJson = R"({
  "skeleton": {"width": 40, "height": 60, "images": "./images/"},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "length": 20, "x": 10, "y": 0, "rotation": 90,
     "scaleX": 1.5, "scaleY": 1.5},
    {"name": "hand", "parent": "arm", "length": 5, "x": 20, "rotation": 90, "scaleX": 2}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "sleeve", "bone": "arm", "attachment": "sleeve", "color": "00ff00ff"},
    {"name": "glove", "bone": "hand", "attachment": "glove"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"width": 8, "height": 8}},
      "sleeve": {"sleeve": {"path": "sleeve_plain", "x": 10, "width": 12, "height": 4}},
      "glove": {"glove": {"width": 2, "height": 2}, "mitten": {"width": 4, "height": 4}}
    }},
    {"name": "blue", "attachments": {
      "sleeve": {"sleeve": {"path": "sleeve_blue", "x": 10, "width": 12, "height": 4}},
      "glove": {"gauntlet": {"width": 3, "height": 3}}
    }}
  ],
  "animations": {
    "wave": {
      "bones": {
        "arm": {"rotate": [
          {"time": 0, "angle": 0},
          {"time": 0.5, "value": 30, "curve": "stepped"},
          {"time": 1, "angle": 90, "curve": [0.25, 0, 0.75, 1]},
          {"time": 2, "angle": 0}
        ]},
        "root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 20, "y": -10}]},
        "hand": {"scale": [{"time": 0}, {"time": 2, "x": 3, "y": 1}]}
      }
    },
    "blink": {
      "slots": {
        "glove": {"attachment": [
          {"time": 0, "name": "glove"}, {"time": 0.2, "name": "mitten"}, {"time": 0.4, "name": null}
        ]},
        "body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "00000000"}]}
      }
    },
    "tiny": {"slots": {"glove": {"attachment": [{"time": 1e-9, "name": "mitten"}]}}},
    "still": {"slots": {"glove": {"attachment": [{"time": 0, "name": "mitten"}]}}}
  }
})";

// Image callback standing in for the sprite store: every path gets its own made-up sprite
// id (in order of first request), except paths listed as missing.
struct FakeImages {
  std::vector<std::string> requested;
  std::vector<std::string> missing;
  std::map<std::string, engine::SpriteId> ids;

  engine::SkeletonData::ImageLoader loader() {
    return [this](const std::string& rel) {
      requested.push_back(rel);
      engine::SkeletonData::LoadedImage image;
      for (const auto& m : missing)
        if (m == rel) return image;
      image.sprite = {static_cast<std::uint32_t>(requested.size()), 1};
      image.width = 16;
      image.height = 16;
      ids[rel] = image.sprite;
      return image;
    };
  }
};

inline std::shared_ptr<const engine::SkeletonData> parseFixture(FakeImages& images) {
  std::string error;
  auto data = engine::SkeletonData::parse(kJson, "sprites/doll/doll.json", images.loader(), &error);
  return data;
}

}  // namespace skeleton_fixture

namespace skeleton_fixture {

// A fresh temporary folder with a shortcut for writing files into it.
class TempDir : public test::TempDir {
public:
  void write(const std::string& rel, const std::string& content) const {
    test::writeFile(path() / rel, content);
  }
};

}  // namespace skeleton_fixture
