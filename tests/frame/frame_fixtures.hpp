#pragma once
// Small fixtures of the frame tests: a package of pictures written for the test.
#include <string>
#include <string_view>

#include "engine/data/files.hpp"
#include "engine/gfx/png_io.hpp"
#include "support/harness.hpp"

namespace frame_tests {

// A package folder of the test's own pictures.
class TestPackage {
public:
  // A w x h picture filled with one colour.
  void addPng(std::string_view rel, int w, int h, std::uint8_t r = 200, std::uint8_t g = 80,
              std::uint8_t b = 40, std::uint8_t a = 255) {
    engine::Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = img.at(x, y);
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
      }
    addImage(rel, img);
  }
  void addImage(std::string_view rel, const engine::Image& img) {
    engine::Files f(dir_.path(), dir_.path());
    ASSERT_TRUE(engine::savePng(f, img, rel)) << rel;
  }
  testing_support::HarnessOptions options(engine::OsType os = engine::OsType::Desktop) const {
    testing_support::HarnessOptions o;
    o.package = dir_.path();
    o.os = os;
    return o;
  }

private:
  testing_support::TempDir dir_;
};

}  // namespace frame_tests
