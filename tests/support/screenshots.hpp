#pragma once
// Helpers for the tests that draw on the software canvas and look at the pixels: the frame drawn
// last, PNG files in the build tree's test output folder (test_output/<folder>) for a look by
// eye, and a few pixel counts over boxes of a frame.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/gfx/types.hpp"
#include "support/harness.hpp"

namespace testing_support {

// Harness options with the software canvas as the renderer.
HarnessOptions canvasOptions();

// The frame drawn last, read back from the screen.
engine::Image readFrame(engine::Engine& e);

// <build>/test_output/<folder>, made if missing.
std::filesystem::path testOutputDir(const std::string& folder);

// Writes a frame as test_output/<folder>/<file>; false when it could not be encoded.
bool savePng(const engine::Image& frame, const std::string& folder, const std::string& file);

struct Px {
  int r, g, b;
};

Px pixelAt(const engine::Image& img, int x, int y);

// The sum of a pixel's three channels.
int brightness(const engine::Image& img, int x, int y);

// Keeps a box inside the image.
void clipBox(const engine::Image& img, int& x0, int& y0, int& x1, int& y1);

// Pixels in a box [x0, x1) x [y0, y1) whose channels are each within `tol` of a colour.
int countNear(const engine::Image& img, int x0, int y0, int x1, int y1, Px c, int tol = 12);

// Frames side by side, each shrunk by a whole factor (the mean of each block of pixels), with a
// white gap between them: a contact sheet for a look by eye.
engine::Image contactSheet(const std::vector<engine::Image>& frames, int shrink);

}  // namespace testing_support
