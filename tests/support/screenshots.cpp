/*
 * Gets a drawn frame out of a harness engine so that a test can measure it or a person can look at
 * it. The options pick the canvas, the frame is read back as an image, and that image goes to the
 * pixel checks or, alone or joined into a sheet, to a PNG on disk. Nothing is kept between calls
 * but the files written.
 */
#include "support/screenshots.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/gfx/png_io.hpp"

namespace testing_support {

HarnessOptions canvasOptions() {
  HarnessOptions o;
  o.makeRenderer = makeGameCanvas;
  return o;
}

engine::Image readFrame(engine::Engine& e) { return e.renderer().readPixels(engine::kNoTexture); }

std::filesystem::path testOutputDir(const std::string& folder) {
  auto dir = std::filesystem::path(GAME_BINARY_DIR) / "test_output" / folder;
  std::filesystem::create_directories(dir);
  return dir;
}

bool savePng(const engine::Image& frame, const std::string& folder, const std::string& file) {
  const auto dir = testOutputDir(folder);
  // Encoded before the file is opened, so a failed encode leaves the folder but no new or emptied
  // file.
  auto png = engine::encodePng(frame);
  if (!png) return false;
  std::ofstream(dir / file, std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  return true;
}

Px pixelAt(const engine::Image& img, int x, int y) {
  const std::uint8_t* p = img.at(x, y);
  return {p[0], p[1], p[2]};
}

int brightness(const engine::Image& img, int x, int y) {
  const std::uint8_t* p = img.at(x, y);
  return p[0] + p[1] + p[2];
}

void clipBox(const engine::Image& img, int& x0, int& y0, int& x1, int& y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, img.width);
  y1 = std::min(y1, img.height);
}

int countNear(const engine::Image& img, int x0, int y0, int x1, int y1, Px c, int tol) {
  // Changes only this call's copies of the corners; a box wholly outside ends with its low side at
  // or past its high side and counts 0.
  clipBox(img, x0, y0, x1, y1);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Px p = pixelAt(img, x, y);
      n += std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol && std::abs(p.b - c.b) <= tol;
    }
  return n;
}

engine::Image contactSheet(const std::vector<engine::Image>& frames, int shrink) {
  int w = 0, h = 0;
  constexpr int kGap = 6;
  for (const engine::Image& f : frames) {
    // Whole blocks only: 575 wide at shrink 4 gives 143 columns, and the last 3 pixels are
    // dropped. shrink must be at least 1.
    w += f.width / shrink + kGap;
    h = std::max(h, f.height / shrink);
  }
  // With no frames this is a single white pixel.
  engine::Image sheet(std::max(1, w), std::max(1, h));
  std::fill(sheet.rgba.begin(), sheet.rgba.end(), 255);
  int left = 0;
  for (const engine::Image& f : frames) {
    for (int y = 0; y < f.height / shrink; ++y)
      for (int x = 0; x < f.width / shrink; ++x) {
        int sum[4] = {};
        for (int dy = 0; dy < shrink; ++dy)
          for (int dx = 0; dx < shrink; ++dx) {
            const std::uint8_t* p = f.at(x * shrink + dx, y * shrink + dy);
            for (int c = 0; c < 4; ++c) sum[c] += p[c];
          }
        std::uint8_t* q = sheet.at(left + x, y);
        for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>(sum[c] / (shrink * shrink));
        q[3] = 255;
      }
    left += f.width / shrink + kGap;
  }
  return sheet;
}

}  // namespace testing_support
