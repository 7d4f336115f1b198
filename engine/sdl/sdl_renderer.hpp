#pragma once
// The SDL2 backend: in a window (accelerated, falling back to software) or on a window-less
// software canvas for headless pixel checks. The application surface is a render target that
// present() draws letter-boxed onto the window or canvas.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/renderer.hpp"

namespace engine {

using GfxLog = std::function<void(std::string_view)>;

// Sizes in pixels; each must be given (a size of 0 makes no renderer).
struct SdlWindowConfig {
  std::string title = "game";
  int windowW = 0, windowH = 0;
  int surfaceW = 0, surfaceH = 0;
  bool resizable = true;
  bool vsync = true;
  bool forceSoftware = false;  // skip the accelerated renderer
  bool hidden = false;         // create the window hidden (tests)
  bool smooth = true;          // linear filtering of scaled textures
  // Leaves out what later opaque draws hide and the fully transparent middles of blended
  // pictures (the same pixels, less work); off, every draw is drawn whole (checks compare).
  bool leaveOutHidden = true;
  // Puts small pictures on shared atlas pages (an accelerated renderer only; off, each picture
  // has a texture of its own: checks compare).
  bool atlas = true;
};

struct SdlCanvasConfig {
  int canvasW = 0, canvasH = 0;  // the "window" the surface is presented to
  int surfaceW = 0, surfaceH = 0;
  bool leaveOutHidden = true;  // as for the window
};

// nullptr (and a log line) when no window or renderer can be made.
std::unique_ptr<Renderer> makeSdlRenderer(const SdlWindowConfig& config, GfxLog log = {});
// Needs no display and no video driver.
std::unique_ptr<Renderer> makeSdlRenderer(const SdlCanvasConfig& config, GfxLog log = {});

}  // namespace engine
