// Drawing on the software canvas: a small scene checked pixel by pixel and saved as PNG, render
// targets turned into sprites and files, and a real window when a display is there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/data/files.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/sdl_text.hpp"
#include "support/hidden_layers_scene.hpp"
#include "support/screenshots.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Image;

Image solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = img.at(x, y);
      p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
  return img;
}

struct Px {
  int r, g, b, a;
};
Px px(const Image& img, int x, int y) {
  const auto* p = img.at(x, y);
  return {p[0], p[1], p[2], p[3]};
}
::testing::AssertionResult near(const Image& img, int x, int y, Px want, int tol = 6) {
  const Px got = px(img, x, y);
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
      std::abs(got.b - want.b) <= tol && std::abs(got.a - want.a) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << got.r << ","
                                       << got.g << "," << got.b << "," << got.a << " not "
                                       << want.r << "," << want.g << "," << want.b << "," << want.a;
}

std::unique_ptr<engine::Graphics> canvas(int cw, int ch, int sw, int sh) {
  auto r = engine::makeSdlRenderer(engine::SdlCanvasConfig{cw, ch, sw, sh});
  if (!r) return nullptr;
  return std::make_unique<engine::Graphics>(std::move(r), engine::makeSdlFontEngine());
}

constexpr Px kBack{0, 0, 64, 255};

TEST(GfxCanvas, SceneOfEveryKindOfDraw) {
  auto gp = canvas(400, 300, 200, 200);
  ASSERT_NE(gp, nullptr);
  engine::Graphics& g = *gp;
  EXPECT_STREQ(g.renderer().backendName(), "sdl-canvas");
  auto& spr = g.sprites();
  g.setTarget(engine::kNoTexture);
  g.clear(engine::makeColourRgb(0, 0, 64), 1);

  // Scaled and rotated: 20x10 red, centred origin, x2, a quarter turn -> 20 wide, 40 tall.
  const engine::SpriteId red = spr.fromImages({solid(20, 10, 255, 0, 0)}, 10, 5);
  g.drawSprite(red, 0, 50, 40, 2, 2, 90);
  // Tinted: a white square drawn green.
  const engine::SpriteId white = spr.fromImages({solid(20, 20, 255, 255, 255)}, 0, 0);
  g.drawSprite(white, 0, 100, 10, 1, 1, 0, engine::makeColourRgb(0, 255, 0), 1);
  // Mirrored: left half red, right half blue, flipped around its left edge at x = 160.
  Image halves = solid(20, 10, 255, 0, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) halves.at(x, y)[0] = 0, halves.at(x, y)[2] = 255;
  const engine::SpriteId lr = spr.fromImages({halves}, 0, 0);
  g.drawSprite(lr, 0, 160, 40, -1, 1);
  // Soft cut-out: a white bar through the rectangle (10,80)-(90,120) with a 10 px edge.
  g.setEffect(engine::shd_rectCutOutSmooth{{10, 80, 90, 120}, 10});
  g.drawRect(0, 70, 100, 130, engine::c_white, 1);
  g.resetEffect();
  // Masked: a yellow square through a round mask of radius 20.
  Image disc(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (std::hypot(x + 0.5 - 20, y + 0.5 - 20) < 20) disc.at(x, y)[3] = 255;
  const engine::SpriteId mask = spr.fromImages({disc}, 20, 20);
  const engine::SpriteId yellow = spr.fromImages({solid(40, 40, 255, 255, 0)}, 20, 20);
  g.drawWithMask(mask, 0, 150, 100, 1, 1, 0, yellow, 0, 150, 100, 1, 1, 0, engine::c_white, 1);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(g.effect()));
  // Grey and desaturated red squares.
  g.setEffect(engine::shd_Grayscale{});
  g.drawSprite(red, 0, 20, 150, 1, 2);
  g.setEffect(engine::shd_desaturateL{});
  g.drawSprite(red, 0, 60, 150, 1, 2);
  g.resetEffect();
  // Text, centred in the middle of (150, 170).
  const engine::FontId font = g.addFont(engine::kDefaultFontPath, 24);
  ASSERT_NE(font, engine::kNoFont);
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  g.drawText(font, 150, 170, "Hi", engine::c_white, 1, centred);

  const Image f = g.renderer().readPixels(engine::kNoTexture);
  ASSERT_EQ(f.width, 200);
  EXPECT_TRUE(near(f, 50, 23, {255, 0, 0, 255}));  // rotated: tall now
  EXPECT_TRUE(near(f, 50, 57, {255, 0, 0, 255}));
  EXPECT_TRUE(near(f, 33, 40, kBack));            // where it would be unrotated
  EXPECT_TRUE(near(f, 110, 20, {0, 255, 0, 255}));
  EXPECT_TRUE(near(f, 145, 45, {0, 0, 255, 255}));  // the blue half came to the left
  EXPECT_TRUE(near(f, 155, 45, {255, 0, 0, 255}));
  EXPECT_TRUE(near(f, 50, 100, {255, 255, 255, 255}));  // cut-out: solid middle
  EXPECT_TRUE(near(f, 5, 100, kBack));                  // outside the rectangle
  EXPECT_TRUE(near(f, 50, 75, kBack));
  EXPECT_TRUE(near(f, 15, 100, {128, 128, 160, 255}, 20));  // half way through the soft edge
  EXPECT_TRUE(near(f, 150, 100, {255, 255, 0, 255}));       // mask: inside the disc
  EXPECT_TRUE(near(f, 150, 118, {255, 255, 0, 255}));
  EXPECT_TRUE(near(f, 133, 83, kBack));  // the square's corner is outside the disc
  EXPECT_TRUE(near(f, 10, 155, {76, 76, 76, 255}, 3));
  EXPECT_TRUE(near(f, 50, 155, {128, 128, 128, 255}, 3));
  int ink = 0, stray = 0;
  for (int y = 140; y < 200; ++y)
    for (int x = 100; x < 200; ++x) {
      const Px p = px(f, x, y);
      const bool lit = p.r > 200 && p.g > 200;
      if (lit && std::abs(x - 150) < 25 && std::abs(y - 170) < 16) ++ink;
      else if (lit) ++stray;
    }
  EXPECT_GT(ink, 40);
  EXPECT_EQ(stray, 0);

  // The frame as PNG: it reads back the same.
  const fs::path outDir = testing_support::testOutputDir("engine");
  engine::Files files(outDir, outDir);
  ASSERT_TRUE(g.saveSurfacePng(files, engine::kNoTexture, "gfx_canvas_scene.png"));
  auto back = engine::loadImageFile(outDir / "gfx_canvas_scene.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->rgba, f.rgba);

  // Presented letter-boxed: 200x200 scaled 1.5 into 400x300, 50 px bars left and right.
  g.renderer().present();
  const Image out = g.renderer().readOutput();
  ASSERT_EQ(out.width, 400);
  EXPECT_TRUE(near(out, 20, 150, {0, 0, 0, 255}));
  EXPECT_TRUE(near(out, 50 + 75, 150, {255, 255, 255, 255}));  // (50, 100) of the surface
  EXPECT_TRUE(near(out, 50 + 165, 30, {0, 255, 0, 255}));      // (110, 20)
  // The surface keeps the frame after presenting.
  EXPECT_EQ(g.renderer().readPixels(engine::kNoTexture).rgba, f.rgba);
}

TEST(GfxCanvas, TargetsToSpritesAndFiles) {
  testing_support::TempDir tmp;
  engine::Files files(tmp.path() / "pkg", tmp.path() / "save");
  auto gp = canvas(64, 64, 64, 64);
  ASSERT_NE(gp, nullptr);
  engine::Graphics& g = *gp;
  const std::size_t before = g.renderer().liveTextureCount();

  const engine::TextureHandle a = g.createSurface(16, 8);
  const engine::TextureHandle b = g.createSurface(4, 4);
  ASSERT_TRUE(g.surfaceExists(a));
  EXPECT_EQ(g.createSurface(0, 5), engine::kNoTexture);
  ASSERT_TRUE(g.setTarget(a));
  EXPECT_EQ(px(g.renderer().readPixels(a), 3, 3).a, 0);  // new targets are transparent
  g.drawRect(0, 0, 8, 8, engine::makeColourRgb(255, 0, 0), 1);
  // With blending off, a half-transparent blue replaces what is under it, alpha included.
  g.setBlendEnabled(false);
  g.drawRect(8, 0, 16, 8, engine::makeColourRgb(0, 0, 255), 0.5f);
  g.setBlendEnabled(true);
  // Nested targets: b, then back to a, then back to the application surface.
  ASSERT_TRUE(g.setTarget(b));
  g.clear(engine::makeColourRgb(0, 255, 0), 1);
  EXPECT_TRUE(g.resetTarget());
  EXPECT_EQ(g.currentTarget(), a);
  g.drawSurface(b, 0, 4, 1, 1);  // green into a's lower-left corner
  EXPECT_TRUE(g.resetTarget());
  EXPECT_EQ(g.currentTarget(), engine::kNoTexture);
  EXPECT_FALSE(g.resetTarget());

  const engine::SpriteId s = g.surfaceToSprite(a, 0, 0, 16, 8, 8, 4);
  ASSERT_TRUE(g.sprites().exists(s));
  EXPECT_FLOAT_EQ(g.sprites().info(s)->xorigin, 8);
  const Image* img = g.sprites().frameImage(s, 0);
  EXPECT_TRUE(near(*img, 6, 1, {255, 0, 0, 255}, 1));
  EXPECT_TRUE(near(*img, 12, 1, {0, 0, 255, 128}, 1));
  EXPECT_TRUE(near(*img, 1, 6, {0, 255, 0, 255}, 1));

  ASSERT_TRUE(g.sprites().savePng(files, s, 0, "album/photo.png"));
  ASSERT_TRUE(g.saveSurfacePng(files, a, "album/surface.png"));
  EXPECT_FALSE(g.saveSurfacePng(files, a, "/etc/photo.png"));
  const engine::SpriteId back = g.sprites().loadPng(files, "album/photo.png", 8, 4);
  ASSERT_TRUE(g.sprites().exists(back));
  EXPECT_EQ(g.sprites().frameImage(back, 0)->rgba, img->rgba);
  EXPECT_EQ(engine::loadImage(files, "album/surface.png")->rgba, img->rgba);

  // Deleting makes the id stale; a sprite made afterwards never answers to it.
  g.sprites().remove(s);
  EXPECT_FALSE(g.sprites().exists(s));
  const engine::SpriteId again = g.surfaceToSprite(a, 0, 0, 2, 2, 0, 0);
  EXPECT_NE(again, s);
  EXPECT_FALSE(g.sprites().exists(s));
  g.drawSprite(s, 0, 0, 0);  // drawing a stale id draws nothing and does not fail

  g.freeSurface(a);
  g.freeSurface(b);
  EXPECT_FALSE(g.surfaceExists(a));
  EXPECT_FALSE(g.setTarget(a));
  EXPECT_EQ(g.surfaceToSprite(a, 0, 0, 2, 2, 0, 0), engine::kNoSprite);
  g.sprites().remove(back);
  g.sprites().remove(again);
  EXPECT_EQ(g.renderer().liveTextureCount(), before);
}

TEST(GfxCanvas, EffectsOnTexturesAreCachedAndFollowTheirSprites) {
  auto gp = canvas(32, 32, 32, 32);
  ASSERT_NE(gp, nullptr);
  engine::Graphics& g = *gp;
  const engine::SpriteId red = g.sprites().fromImages({solid(8, 8, 255, 0, 0)}, 0, 0);
  const engine::SpriteId mask = g.sprites().fromImages({solid(4, 4, 0, 0, 0)}, 0, 0);
  g.setEffect(engine::shd_Grayscale{});
  for (int i = 0; i < 3; ++i) g.drawSprite(red, 0, 0, 0);
  EXPECT_EQ(g.cachedTextureCount(), 1u);
  EXPECT_TRUE(near(g.renderer().readPixels(engine::kNoTexture), 3, 3, {76, 76, 76, 255}, 3));
  g.resetEffect();
  for (int i = 0; i < 3; ++i)  // the same inputs at another place share one composite
    g.drawWithMask(mask, 0, 10.0f + i, 10, 1, 1, 0, red, 0, 8.0f + i, 8, 1, 1, 0, engine::c_white, 1);
  EXPECT_EQ(g.cachedTextureCount(), 2u);
  g.clear(engine::c_black, 0);
  g.drawWithMask(mask, 0, 10, 10, 2, 1, 0, red, 0, 8, 8, 1, 1, 0, engine::c_white, 1);
  EXPECT_EQ(g.cachedTextureCount(), 3u);
  const Image f = g.renderer().readPixels(engine::kNoTexture);
  EXPECT_TRUE(near(f, 11, 11, {255, 0, 0, 255}, 1));  // inside the mask at (10, 10)
  EXPECT_TRUE(near(f, 15, 13, {255, 0, 0, 255}, 1));  // scaled x2 it reaches x = 18
  EXPECT_TRUE(near(f, 9, 11, {0, 0, 0, 0}, 1));       // left of it
  EXPECT_TRUE(near(f, 11, 15, {0, 0, 0, 0}, 1));      // below it
  // A deleted mask leaves nothing to draw through.
  g.sprites().remove(mask);
  g.clear(engine::c_black, 0);
  g.drawWithMask(mask, 0, 10, 10, 2, 1, 0, red, 0, 8, 8, 1, 1, 0, engine::c_white, 1);
  EXPECT_TRUE(near(g.renderer().readPixels(engine::kNoTexture), 11, 11, {0, 0, 0, 0}, 1));
  g.clearCaches();
  EXPECT_EQ(g.cachedTextureCount(), 0u);
}

TEST(GfxCanvas, StripFramesSpritePartsAndLines) {
  auto gp = canvas(64, 64, 64, 64);
  ASSERT_NE(gp, nullptr);
  engine::Graphics& g = *gp;
  Image strip(8, 4);  // frame 0 red, frame 1 green
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      auto* p = strip.at(x, y);
      p[x < 4 ? 0 : 1] = 255, p[3] = 255;
    }
  const engine::SpriteId s = g.sprites().fromStrip(strip, 2, 0, 0, 0.5f);
  Image quads = solid(8, 8, 255, 0, 0);  // top-right quarter blue
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) quads.at(x, y)[0] = 0, quads.at(x, y)[2] = 255;
  const engine::SpriteId q = g.sprites().fromImages({quads}, 4, 4);
  g.drawSprite(s, 1.5f, 0, 0);
  g.drawSprite(s, 2, 10, 0);  // wraps to frame 0
  g.drawSpritePart(q, 0, 4, 0, 4, 4, 20, 20, 2, 2);  // the blue quarter, doubled, its corner at (20, 20)
  g.drawLine(0, 40, 30, 40, 4, engine::c_white, 1);
  const Image f = g.renderer().readPixels(engine::kNoTexture);
  EXPECT_TRUE(near(f, 2, 2, {0, 255, 0, 255}));
  EXPECT_TRUE(near(f, 12, 2, {255, 0, 0, 255}));
  EXPECT_TRUE(near(f, 21, 21, {0, 0, 255, 255}));
  EXPECT_TRUE(near(f, 27, 27, {0, 0, 255, 255}));
  EXPECT_TRUE(near(f, 29, 29, {0, 0, 0, 0}));  // only the part, 8 x 8 on screen
  EXPECT_TRUE(near(f, 19, 21, {0, 0, 0, 0}));
  EXPECT_TRUE(near(f, 15, 39, {255, 255, 255, 255}));
  EXPECT_TRUE(near(f, 15, 41, {255, 255, 255, 255}));
  EXPECT_TRUE(near(f, 15, 43, {0, 0, 0, 0}));
}

TEST(GfxCanvas, PostDrawOnTheWindowWithAndWithoutAutoDraw) {
  auto gp = canvas(300, 200, 100, 100);  // the surface is shown x2 with 50 px bars
  ASSERT_NE(gp, nullptr);
  engine::Graphics& g = *gp;
  g.clear(engine::makeColourRgb(255, 0, 0), 1);
  // A snapshot of this "old screen", as a cross-fade takes it.
  const engine::TextureHandle snapTarget = g.createSurface(100, 100);
  ASSERT_TRUE(g.setTarget(snapTarget));
  g.clear(engine::c_white, 1);
  g.setBlendEnabled(false);
  g.drawSurface(g.renderer().surfaceTexture(), 0, 0);
  g.setBlendEnabled(true);
  g.resetTarget();
  const engine::SpriteId snap = g.surfaceToSprite(snapTarget, 0, 0, 100, 100, 50, 50);
  g.freeSurface(snapTarget);
  EXPECT_TRUE(near(*g.sprites().frameImage(snap, 0), 10, 10, {255, 0, 0, 255}));

  // Auto-draw on: the surface, then what post-draw puts on the window in window pixels.
  g.beginWindowDraw();
  EXPECT_EQ(g.currentTarget(), engine::kWindowTarget);
  g.drawRect(0, 0, 10, 10, engine::c_white, 1);
  g.endFrame();
  EXPECT_EQ(g.currentTarget(), engine::kNoTexture);
  Image out = g.renderer().readOutput();
  EXPECT_TRUE(near(out, 5, 5, {255, 255, 255, 255}));
  EXPECT_TRUE(near(out, 40, 100, {0, 0, 0, 255}));
  EXPECT_TRUE(near(out, 150, 100, {255, 0, 0, 255}));

  // The new room is drawn blue; with auto-draw off the post-draw cross-fades by itself: the
  // snapshot stretched over the window opaque, the surface over it at half alpha.
  g.clear(engine::makeColourRgb(0, 0, 255), 1);
  g.setAutoDrawSurface(false);
  g.beginWindowDraw();
  g.setBlendEnabled(false);
  g.drawSprite(snap, 0, 150, 100, 3, 2);
  g.setBlendEnabled(true);
  g.drawSurface(g.renderer().surfaceTexture(), 0, 0, 3, 2, 0, engine::c_white, 0.5f);
  g.endFrame();
  out = g.renderer().readOutput();
  EXPECT_TRUE(near(out, 20, 100, {128, 0, 128, 255}, 3));  // no bars: stretched
  EXPECT_TRUE(near(out, 150, 100, {128, 0, 128, 255}, 3));
  // A frame that draws nothing leaves the window as it was.
  EXPECT_EQ(g.renderer().readOutput().rgba, out.rgba);

  // Stretched instead of letter-boxed: no bars.
  g.setAutoDrawSurface(true);
  g.renderer().setSurfaceScaling(engine::SurfaceScaling::Stretch);
  g.endFrame();
  EXPECT_TRUE(near(g.renderer().readOutput(), 20, 100, {0, 0, 255, 255}));
}

TEST(GfxCanvas, TranslucentRoundRectanglesCoverEachPixelOnce) {
  auto gp = canvas(200, 200, 200, 200);
  ASSERT_NE(gp, nullptr);
  engine::Graphics& g = *gp;
  g.setTarget(engine::kNoTexture);
  g.clear(engine::c_white, 1);
  // Black at 20 %: every covered pixel is 255 * 0.8 = 204, never darker where triangles meet.
  struct Case {
    const char* name;
    float x1, y1, x2, y2, radius;
    std::vector<std::pair<int, int>> inside, outside;
  };
  const Case cases[] = {
      {"round corners", 10, 10, 110, 70, 20, {{60, 40}, {12, 40}, {60, 12}, {30, 30}, {100, 60}},
       {{11, 11}, {108, 11}, {11, 68}, {108, 68}, {60, 75}}},
      {"a radius larger than half the side makes a stadium", 120, 10, 190, 40, 50,
       {{155, 25}, {124, 25}, {155, 11}}, {{121, 11}, {188, 38}}},
      {"no radius is a plain rectangle", 120, 100, 190, 150, 0, {{121, 101}, {189, 149}}, {{119, 125}}},
  };
  for (const Case& c : cases) g.drawRoundRect(c.x1, c.y1, c.x2, c.y2, c.radius, engine::c_black, 0.2f);
  const Image f = g.renderer().readPixels(engine::kNoTexture);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [x, y] : c.inside) EXPECT_TRUE(near(f, x, y, {204, 204, 204, 255}, 2));
    for (auto [x, y] : c.outside) EXPECT_TRUE(near(f, x, y, {255, 255, 255, 255}, 2));
  }
  // The whole inside of the first one, edges between its triangles included, is one shade.
  for (int y = 14; y < 66; ++y)
    for (int x = 30; x < 90; ++x) ASSERT_TRUE(near(f, x, y, {204, 204, 204, 255}, 2));
}

TEST(GfxCanvas, HiddenLayersAndBlankMiddlesChangeNoPixel) {
  using testing_support::expectHiddenLayersChangeNoPixel;
  expectHiddenLayersChangeNoPixel([](bool leaveOut) -> std::unique_ptr<engine::Graphics> {
    auto r = engine::makeSdlRenderer(engine::SdlCanvasConfig{200, 200, 200, 200, leaveOut});
    return r ? std::make_unique<engine::Graphics>(std::move(r)) : nullptr;
  });
  // The same in a real window: tests/window.
}

}  // namespace

namespace {

// A whole target handed over as a sprite: nothing is copied, the surface is gone as a surface,
// the sprite shows and gives the target's pixels, and deleting it frees the target.
TEST(GfxCanvas, ASurfaceTurnedIntoASpriteKeepsItsPixelsWhereTheyAre) {
  auto gp = canvas(32, 32, 32, 32);
  ASSERT_NE(gp, nullptr);
  engine::Graphics& g = *gp;
  const std::size_t before = g.renderer().liveTextureCount();
  const engine::TextureHandle a = g.createSurface(16, 8);
  ASSERT_TRUE(g.setTarget(a));
  g.clear(engine::makeColourRgb(0, 0, 255), 1);
  g.drawRect(0, 0, 8, 8, engine::makeColourRgb(255, 0, 0), 1);
  EXPECT_EQ(g.surfaceIntoSprite(a, 8, 4), engine::kNoSprite) << "still drawn into";
  g.resetTarget();
  const engine::SpriteId s = g.surfaceIntoSprite(a, 8, 4);
  ASSERT_TRUE(g.sprites().exists(s));
  EXPECT_FALSE(g.surfaceExists(a));
  EXPECT_FALSE(g.setTarget(a));
  g.freeSurface(a);  // no longer the caller's: nothing happens
  EXPECT_EQ(g.renderer().liveTextureCount(), before + 1);
  const engine::SpriteInfo* info = g.sprites().info(s);
  EXPECT_EQ(info->width, 16);
  EXPECT_EQ(info->bboxRight, 15);
  EXPECT_FLOAT_EQ(info->xorigin, 8);
  EXPECT_EQ(g.sprites().usage().cpuBytes[static_cast<int>(engine::PictureKind::Picture)], 0u);

  g.clear(engine::c_black, 1);
  g.drawSprite(s, 0, 8, 4);
  const Image out = g.renderer().readPixels(engine::kNoTexture);
  EXPECT_TRUE(near(out, 3, 3, {255, 0, 0, 255}, 1));
  EXPECT_TRUE(near(out, 12, 3, {0, 0, 255, 255}, 1));
  EXPECT_TRUE(near(out, 12, 12, {0, 0, 0, 255}, 1));
  const Image* img = g.sprites().frameImage(s, 0);
  ASSERT_NE(img, nullptr);
  EXPECT_TRUE(near(*img, 3, 3, {255, 0, 0, 255}, 1));
  EXPECT_TRUE(near(*img, 12, 3, {0, 0, 255, 255}, 1));

  g.sprites().remove(s);
  EXPECT_EQ(g.renderer().liveTextureCount(), before);
  EXPECT_EQ(g.surfaceIntoSprite(a, 0, 0), engine::kNoSprite) << "a surface that is gone";
}

}  // namespace
