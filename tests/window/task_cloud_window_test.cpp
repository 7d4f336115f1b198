// The dream cloud's cut-out on the window renderer, which multiplies alpha by itself, against the
// same cut-out worked out on the CPU (skipped without a display).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/sdl/sdl_renderer.hpp"
#include "levels/task/shCutOutTexture.hpp"
#include "support/harness.hpp"

namespace {

TEST(TaskCloudWindow, TheRenderersCutOutIsTheCpuCutOut) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  testing_support::HarnessOptions o;
  o.makeRenderer = [] {
    engine::SdlWindowConfig c{"cut-out", 64, 64, 64, 64};
    c.hidden = true;
    c.vsync = false;
    return engine::makeSdlRenderer(c);
  };
  testing_support::TestGame t(o);
  engine::Graphics& gfx = t->graphics();
  engine::Renderer& r = gfx.renderer();
  if (!r.supportsMultiplyAlpha()) GTEST_SKIP() << "this renderer cuts out on the CPU";

  // A picture of bands of colour at several opacities, and a mask narrower and shorter than
  // it (nothing of the picture shows outside the mask) with steps of opacity across.
  const engine::TextureHandle picture = gfx.createSurface(40, 30);
  const engine::TextureHandle mask = gfx.createSurface(32, 24);
  ASSERT_TRUE(gfx.setTarget(picture));
  gfx.clear(engine::c_black, 0);
  gfx.setBlendEnabled(false);
  for (int i = 0; i < 5; ++i)
    gfx.drawRect(i * 8.0f, 0, i * 8.0f + 8, 30, engine::makeColourRgb(40 * i, 200 - 30 * i, 90), 0.2f * (i + 1));
  gfx.resetTarget();
  ASSERT_TRUE(gfx.setTarget(mask));
  gfx.clear(engine::c_black, 0);
  for (int i = 0; i < 4; ++i)
    gfx.drawRect(0, i * 6.0f, 32, i * 6.0f + 6, engine::c_white, 0.33f * i);
  gfx.setBlendEnabled(true);
  gfx.resetTarget();

  const engine::Image expected = cutOutImage(r.readPixels(picture), r.readPixels(mask));
  const engine::TextureHandle cut = cutOutTexture(t.game(), picture, mask);
  ASSERT_NE(cut, engine::kNoTexture);
  // Drawn over again into the same target, as the cloud does when its mask moves.
  EXPECT_EQ(cutOutTexture(t.game(), picture, mask, cut), cut);
  const engine::Image got = r.readPixels(cut);
  ASSERT_EQ(got.width, expected.width);
  ASSERT_EQ(got.height, expected.height);
  int shown = 0;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      const std::uint8_t* a = got.at(x, y);
      const std::uint8_t* b = expected.at(x, y);
      ASSERT_LE(std::abs(a[3] - b[3]), 1) << "alpha at " << x << "," << y;
      if (b[3] == 0) continue;
      ++shown;
      for (int c = 0; c < 3; ++c) ASSERT_LE(std::abs(a[c] - b[c]), 1) << "channel " << c << " at " << x << "," << y;
    }
  EXPECT_GT(shown, 32 * 18 - 1);  // three of the four mask steps show the picture
  EXPECT_EQ(got.at(35, 5)[3], 0);   // right of the mask
  EXPECT_EQ(got.at(5, 27)[3], 0);   // below it
  r.destroyTexture(cut);
  gfx.freeSurface(picture);
  gfx.freeSurface(mask);
}

}  // namespace
