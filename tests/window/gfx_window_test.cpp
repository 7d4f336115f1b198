// The game's drawing in a real window on the desktop (skipped without a display).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cmath>
#include <string>

#include "engine/gfx/graphics.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "support/hidden_layers_scene.hpp"

namespace {

using engine::Image;

::testing::AssertionResult near(const Image& img, int x, int y, int r, int g, int b, int tol = 6) {
  const auto* p = img.at(x, y);
  if (std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(p[0]) << ","
                                       << int(p[1]) << "," << int(p[2]);
}

TEST(GfxWindow, ShowsAFrameInARealWindow) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  std::string log;
  auto r = engine::makeSdlRenderer(engine::SdlWindowConfig{"gfx test", 320, 240, 160, 120},
                                   [&log](std::string_view s) { log += std::string(s) + "\n"; });
  ASSERT_NE(r, nullptr) << log;
  engine::Graphics g(std::move(r));
  int w = 0, h = 0;
  ASSERT_TRUE(g.renderer().outputSize(&w, &h));
  EXPECT_GT(w, 0);
  g.setTarget(engine::kNoTexture);
  g.clear(engine::makeColourRgb(0, 128, 0), 1);
  g.drawRect(10, 10, 50, 50, engine::makeColourRgb(255, 0, 0), 1);
  const Image f = g.renderer().readPixels(engine::kNoTexture);
  ASSERT_EQ(f.width, 160);
  EXPECT_TRUE(near(f, 30, 30, 255, 0, 0));
  EXPECT_TRUE(near(f, 100, 100, 0, 128, 0));
  for (int i = 0; i < 3; ++i) {
    SDL_PumpEvents();
    g.renderer().present();
  }
  // Post-draw on the window itself.
  g.beginWindowDraw();
  g.drawRect(0, 0, 5, 5, engine::c_white, 1);
  const Image win = g.renderer().readPixels(engine::kWindowTarget);
  EXPECT_EQ(win.width, w);
  EXPECT_TRUE(near(win, 2, 2, 255, 255, 255));
  g.endFrame();
}


// Leaving out hidden layers and blank middles changes no pixel in a window either.
TEST(GfxWindow, HiddenLayersAndBlankMiddlesChangeNoPixel) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY for the window renderer";
  testing_support::expectHiddenLayersChangeNoPixel([](bool leaveOut) -> std::unique_ptr<engine::Graphics> {
    engine::SdlWindowConfig w{"hidden layers", 200, 200, 200, 200};
    w.hidden = true;
    w.vsync = false;
    w.leaveOutHidden = leaveOut;
    auto r = engine::makeSdlRenderer(w);
    return r ? std::make_unique<engine::Graphics>(std::move(r)) : nullptr;
  });
}

}  // namespace
