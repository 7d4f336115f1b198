/*
 * Draws the dialogs' pictures in memory, stores them as PNG files in a temporary folder and starts
 * a test game on that folder. DialogWorld joins the two halves: its DialogPackage base fills the
 * folder, then its FrameWorld base builds the game from options that name it. The base order
 * matters, because the game must find the files already written. Tests either derive from
 * DialogTest and use the world's members directly, or build a DialogWorld for each case.
 */
#pragma once
// A package folder holding the dialog pictures (simple shapes of known sizes) and a game that
// reads it, on the null renderer or on the software canvas.
#include <cmath>
#include <fstream>

#include "engine/gfx/png_io.hpp"
#include "frame_fixture.hpp"

namespace frame_test {

// Pixels of the frame picture before scaling; drawn at 0.8 it covers 400 x 336.
constexpr int kFrameW = 500, kFrameH = 420;

struct Rgba {
  std::uint8_t r, g, b, a;
};

// A rounded rectangle filling the image, with a border.
inline engine::Image roundedBox(int w, int h, int radius, Rgba fill, Rgba border, int borderW) {
  engine::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Clamping finds the nearest point of the inner rectangle between the corner centres. With
      // radius 20, pixel (0, 0) measures from (20, 20), gets d = 27.6 and is left out. Both sides
      // must be at least twice the radius, or the clamp bounds cross.
      const float cx = std::clamp<float>(x + 0.5f, radius, w - radius);
      const float cy = std::clamp<float>(y + 0.5f, radius, h - radius);
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      if (d > radius) continue;
      // With radius 20 and border 6, columns 0 to 5 of a straight side have d from 19.5 down to
      // 14.5, above 14, so they are border; column 6 has 13.5 and takes the fill.
      const Rgba c = d > radius - borderW || x < borderW || y < borderW || x >= w - borderW ||
                             y >= h - borderW
                         ? border
                         : fill;
      std::uint8_t* p = img.at(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  return img;
}

inline engine::Image disc(int size, Rgba fill, Rgba border) {
  return roundedBox(size, size, size / 2, fill, border, 5);
}

// Writes every picture the dialogs load into a package folder.
inline void writeDialogPackage(const std::filesystem::path& dir) {
  auto put = [&](const std::string& rel, const engine::Image& img) {
    std::filesystem::create_directories((dir / rel).parent_path());
    auto bytes = engine::encodePng(img);
    // A failed assertion leaves just this lambda, so the remaining pictures are still written.
    ASSERT_TRUE(bytes);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game opens it.
    std::ofstream(dir / rel, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  };
  const Rgba white{255, 255, 255, 255}, plum{122, 60, 140, 255};
  put("sprites/dlg/frame.png", roundedBox(kFrameW, kFrameH, 40, {255, 236, 246, 255}, plum, 10));
  put("sprites/dlg/pause/image.png", roundedBox(220, 120, 20, {255, 200, 90, 255}, white, 6));
  put("sprites/dlg/pause/back.png", disc(110, {90, 190, 255, 255}, white));
  put("sprites/dlg/pause/replay.png", disc(110, {120, 220, 120, 255}, white));
  put("sprites/dlg/pause/menu.png", disc(110, {255, 140, 160, 255}, white));
  put("sprites/dlg/noInet/earthPhone.png", disc(150, {80, 170, 230, 255}, {60, 170, 90, 255}));
  put("sprites/dlg/noInet/okBtn.png", roundedBox(180, 80, 30, {110, 210, 110, 255}, white, 5));
  put("sprites/dlg/noReward/Oops.png", roundedBox(240, 110, 45, {255, 170, 60, 255}, white, 6));
  put("sprites/closeBtn.png", disc(70, {235, 80, 100, 255}, white));
  put("sprites/pauseBtn.png", disc(90, {250, 190, 60, 255}, white));
  put("sprites/help/hand.png", roundedBox(60, 80, 20, {255, 220, 190, 255}, plum, 4));
}

struct DialogPackage {
  DialogPackage() { writeDialogPackage(package.path()); }
  testing_support::TempDir package;
};

// The test room with the dialog pictures; on the software canvas when asked.
struct DialogWorld : DialogPackage, FrameWorld {
  // Bases are built in the order they are listed, so package.path() is valid and filled here.
  explicit DialogWorld(bool canvas = false) : FrameWorld(optionsFor(package.path(), canvas)) {}

  static testing_support::HarnessOptions optionsFor(const std::filesystem::path& dir, bool canvas) {
    testing_support::HarnessOptions o;
    o.package = dir;
    if (canvas) o.makeRenderer = testing_support::makeGameCanvas;
    return o;
  }
};

class DialogTest : public ::testing::Test, public DialogWorld {};

}  // namespace frame_test
