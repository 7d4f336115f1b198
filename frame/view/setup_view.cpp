/*
 * Works out the camera from the window size, then writes it to the game's view, the surface size
 * and the view globals together, so that they all describe the same fit.
 */
#include "frame/view/setup_view.hpp"

#include <algorithm>
#include <cmath>

#include "frame/core/game.hpp"

engine::View fitCamera(int windowW, int windowH) {
  // A size of 0 or less counts as 1, which keeps the divisions defined.
  const float w = static_cast<float>(std::max(windowW, 1));
  const float h = static_cast<float>(std::max(windowH, 1));
  // Beyond the limits the aspect is clamped: a 1000 x 1000 window gives a camera of 800 x 1024 at
  // x -112.5, while 500 x 1000 is within them and gives 575 x 1150 at y -63.
  const float aspect = std::clamp(w / h, kRefWidth / kMaxCameraHeight, kMaxCameraWidth / kRefHeight);
  float camW, camH;
  if (aspect > kRefWidth / kRefHeight) {
    camH = kRefHeight;
    camW = std::clamp(kRefHeight * aspect, kRefWidth, kMaxCameraWidth);
  } else {
    camW = kRefWidth;
    camH = std::clamp(kRefWidth / aspect, kRefHeight, kMaxCameraHeight);
  }
  return {(kRefWidth - camW) / 2, (kRefHeight - camH) / 2, camW, camH};
}

void setup_view(Game& game) {
  Globals& g = game.globals;
  const int ww = game.windowWidth(), wh = game.windowHeight();
  const engine::View cam = fitCamera(ww, wh);
  game.view() = cam;
  g.defCamera = cam;
  // One surface pixel per game unit; the surface is scaled to the whole window.
  game.renderer().resizeSurface(static_cast<int>(std::lround(cam.w)),
                                static_cast<int>(std::lround(cam.h)));
  g.game_width = kRefWidth;
  g.game_height = kRefHeight;
  g.display_w = cam.w;
  g.display_h = cam.h;
  g.view_x = cam.x;
  g.view_y = cam.y;
  g.currentDisplayRatio = static_cast<float>(std::max(wh, 1)) / static_cast<float>(std::max(ww, 1));
}

void setup_view_start(Game& game) { setup_view(game); }
