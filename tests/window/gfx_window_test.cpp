// The game's drawing in a real window on the desktop (skipped without a display).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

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

// Whether there is a display to open windows on.
bool haveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// A hidden window whose surface is its own size, without vsync.
engine::SdlWindowConfig hiddenWindow(const char* title, int w, int h) {
  engine::SdlWindowConfig c{title, w, h, w, h};
  c.hidden = true;
  c.vsync = false;
  return c;
}

TEST(GfxWindow, ShowsAFrameInARealWindow) {
  if (!haveDisplay()) GTEST_SKIP() << "no DISPLAY";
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
  if (!haveDisplay()) GTEST_SKIP() << "no DISPLAY for the window renderer";
  testing_support::expectHiddenLayersChangeNoPixel([](bool leaveOut) -> std::unique_ptr<engine::Graphics> {
    engine::SdlWindowConfig w = hiddenWindow("hidden layers", 200, 200);
    w.leaveOutHidden = leaveOut;
    auto r = engine::makeSdlRenderer(w);
    return r ? std::make_unique<engine::Graphics>(std::move(r)) : nullptr;
  });
}

}  // namespace

// Pictures on shared atlas pages look as with a texture each: scaled, rotated, mirrored, at
// half pixels, tinted, added and copied, untextured shapes among them, next to pictures of
// another colour (filtering at an edge must not reach a neighbour on the page), and a picture
// put where a freed one was.
TEST(GfxWindow, AtlasPagesDrawAsTexturesOfTheirOwn) {
  if (!haveDisplay()) GTEST_SKIP() << "no DISPLAY for the window renderer";
  auto solid = [](int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        auto* p = img.at(x, y);
        // A border of its own colour, a pattern inside.
        const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        p[0] = edge ? r : static_cast<std::uint8_t>(x * 9 + y);
        p[1] = edge ? g : static_cast<std::uint8_t>(y * 5);
        p[2] = edge ? b : static_cast<std::uint8_t>((x ^ y) * 11);
        p[3] = edge ? a : 255;
      }
    return img;
  };
  auto frame = [&](bool atlas) {
    engine::SdlWindowConfig w = hiddenWindow("atlas", 240, 240);
    w.atlas = atlas;
    auto r = engine::makeSdlRenderer(w);
    if (!r) return Image{};
    engine::Graphics g(std::move(r));
    auto& spr = g.sprites();
    // Neighbours of loud colours, made one after the other so that they lie side by side.
    const engine::SpriteId a = spr.fromImages({solid(20, 14, 255, 0, 0, 255)}, 10, 7);
    const engine::SpriteId b = spr.fromImages({solid(9, 31, 0, 255, 0, 255)}, 0, 0);
    const engine::SpriteId c = spr.fromImages({solid(33, 17, 0, 0, 255, 128)}, 16, 8);
    const engine::SpriteId gone = spr.fromImages({solid(40, 40, 255, 255, 0, 255)}, 0, 0);
    const engine::SpriteId wide = spr.fromImages({solid(1100, 6, 255, 0, 255, 255)}, 0, 0);
    g.setTarget(engine::kNoTexture);
    g.clear(engine::makeColourRgb(40, 60, 80), 1);
    g.drawSprite(gone, 0, 0, 0);
    spr.remove(gone);
    const engine::SpriteId after = spr.fromImages({solid(38, 12, 255, 255, 255, 255)}, 0, 0);
    g.drawSprite(a, 0, 30.5f, 30.5f, 2.3f, 2.3f);
    g.drawSprite(b, 0, 80, 10, 0.5f, 1.7f, 25);
    g.drawSprite(c, 0, 150, 60, -1.37f, 1.2f, 0, engine::makeColourRgb(255, 200, 100), 0.8f);
    g.drawRect(100, 100, 160.5f, 140, engine::makeColourRgb(200, 30, 90), 0.6f);
    g.drawSprite(a, 0, 120, 180, 1, 1, 200);
    g.renderer().setBlendMode(engine::BlendMode::Add);
    g.drawSprite(c, 0, 60, 120, 1.9f, 1.9f);
    g.setBlendEnabled(true);
    g.setBlendEnabled(false);
    g.drawSprite(b, 0, 200, 150, 3, 2);
    g.setBlendEnabled(true);
    g.drawSprite(after, 0, 10, 200, 1.5f, 1.5f);
    g.drawSprite(wide, 0, -400, 225, 1, 2);
    g.drawRoundRect(180, 20, 230, 60, 12, engine::makeColourRgb(250, 250, 250), 0.5f);
    g.drawSpritePart(a, 0, 3, 2, 12, 9, 150, 200, 2, 2);
    return g.renderer().readPixels(engine::kNoTexture);
  };
  const Image paged = frame(true), own = frame(false);
  ASSERT_EQ(paged.width, 240);
  ASSERT_EQ(own.width, 240);
  int worst = 0, differ = 0;
  for (std::size_t i = 0; i < paged.rgba.size(); ++i) {
    const int d = std::abs(paged.rgba[i] - own.rgba[i]);
    worst = std::max(worst, d);
    differ += d != 0;
  }
  EXPECT_LE(worst, 2) << differ << " channel values differ";
}

// A target the size of the screen (a snapshot of it) keeps every row where it was drawn: read
// back, and drawn onto the screen again at its own size.
TEST(GfxWindow, AScreenSizedTargetKeepsItsRowsInPlace) {
  if (!haveDisplay()) GTEST_SKIP() << "no DISPLAY for the window renderer";
  auto r = engine::makeSdlRenderer(hiddenWindow("snapshot", 160, 120));
  ASSERT_NE(r, nullptr);
  engine::Graphics g(std::move(r));
  auto rowColour = [](int y) { return engine::makeColourRgb(y * 2, 255 - y * 2, (y * 37) % 256); };
  for (const auto& [tw, th] : {std::pair{160, 120}, std::pair{150, 120}}) {
    SCOPED_TRACE(std::to_string(tw) + "x" + std::to_string(th));
    const engine::TextureHandle shot = g.createSurface(tw, th);
    ASSERT_NE(shot, engine::kNoTexture);
    g.setTarget(engine::kNoTexture);
    g.clear(engine::c_black, 1);
    ASSERT_TRUE(g.setTarget(shot));
    for (int y = 0; y < th; ++y)
      g.drawRect(0, static_cast<float>(y), static_cast<float>(tw), y + 1.0f, rowColour(y), 1);
    g.resetTarget();
    const Image read = g.renderer().readPixels(shot);
    ASSERT_EQ(read.width, tw);
    ASSERT_EQ(read.height, th);
    g.setTarget(engine::kNoTexture);
    g.setBlendEnabled(false);
    g.drawSurface(shot, 0, 0);
    g.setBlendEnabled(true);
    const Image screen = g.renderer().readPixels(engine::kNoTexture);
    for (int y : {0, 1, th / 2, th - 2, th - 1}) {
      const engine::Colour c = rowColour(y);
      const int cr = engine::colourRed(c), cg = engine::colourGreen(c), cb = engine::colourBlue(c);
      EXPECT_TRUE(near(read, tw / 2, y, cr, cg, cb, 2)) << "read back, row " << y;
      EXPECT_TRUE(near(screen, tw / 2, y, cr, cg, cb, 2)) << "drawn again, row " << y;
    }
    g.freeSurface(shot);
  }
}

// At half its size a picture looks the same through its half-size texture as through its own.
TEST(GfxWindow, APictureAtHalfSizeLooksTheSameThroughItsHalfSizeTexture) {
  if (!haveDisplay()) GTEST_SKIP() << "no DISPLAY for the window renderer";
  auto r = engine::makeSdlRenderer(hiddenWindow("half", 200, 200));
  ASSERT_NE(r, nullptr);
  engine::Graphics g(std::move(r));
  Image pic(160, 120);
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      auto* p = pic.at(x, y);
      p[0] = static_cast<std::uint8_t>(x * 7 + y);
      p[1] = static_cast<std::uint8_t>((x ^ y) * 5);
      p[2] = static_cast<std::uint8_t>(y * 2);
      p[3] = static_cast<std::uint8_t>(x < 20 ? 0 : 128 + (x + y) % 128);
    }
  auto frame = [&](bool whole) {
    const engine::SpriteId s = g.sprites().fromImages({pic}, 0, 0);
    g.setTarget(engine::kNoTexture);
    g.clear(engine::makeColourRgb(30, 60, 90), 1);
    // The part that is the whole picture asks for its own size; the picture asks for half.
    if (whole)
      g.drawSpritePart(s, 0, 0, 0, 160, 120, 20, 40, 0.5f, 0.5f);
    else
      g.drawSprite(s, 0, 20, 40, 0.5f, 0.5f);
    Image out = g.renderer().readPixels(engine::kNoTexture);
    g.sprites().remove(s);
    return out;
  };
  const Image own = frame(true), half = frame(false);
  ASSERT_EQ(own.width, 200);
  ASSERT_EQ(half.width, 200);
  int worst = 0;
  for (std::size_t i = 0; i < own.rgba.size(); ++i) worst = std::max(worst, std::abs(own.rgba[i] - half.rgba[i]));
  EXPECT_LE(worst, 3);
}

namespace {

// A picture that can be made again gives its texture back while opaque pictures hide it, frame
// after frame, and is made again, as it was, the first time a draw shows it.
TEST(GfxWindow, APictureHiddenForAWhileGivesItsTextureBackUntilShown) {
  if (!haveDisplay()) GTEST_SKIP() << "no DISPLAY for the window renderer";
  auto r = engine::makeSdlRenderer(hiddenWindow("hidden", 320, 320));
  ASSERT_NE(r, nullptr);
  Image pic(320, 320);
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      auto* p = pic.at(x, y);
      p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 50, p[3] = 255;
    }
  int refills = 0;
  engine::Renderer::RefillSource source = [&]() -> engine::Renderer::RowFill {
    ++refills;
    return [&pic](int y, int rows, std::uint8_t* dst) {
      std::memcpy(dst, pic.at(0, y), static_cast<std::size_t>(rows) * pic.width * 4);
      return true;
    };
  };
  const engine::TextureHandle under = r->createTextureInBands(320, 320, source());
  refills = 0;
  r->setRefill(under, source);
  Image white(320, 320);
  std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
  const engine::TextureHandle cover = r->createTexture(white);
  ASSERT_NE(under, engine::kNoTexture);
  ASSERT_NE(cover, engine::kNoTexture);
  auto quad = [&](engine::TextureHandle t, float x0, float x1) {
    engine::Vertex v[6];
    const float xs[6] = {x0, x1, x1, x0, x1, x0}, ys[6] = {x0, x0, x1, x0, x1, x1};
    for (int i = 0; i < 6; ++i) {
      v[i].x = xs[i], v[i].y = ys[i];
      v[i].u = (xs[i] - x0) / (x1 - x0), v[i].v = (ys[i] - x0) / (x1 - x0);
      v[i].r = v[i].g = v[i].b = v[i].a = 1;
    }
    r->drawTriangles(t, v, 6);
  };
  auto frame = [&](bool covered) {
    r->setTarget(engine::kNoTexture);
    r->clear(engine::c_black, 1);
    quad(under, 0, 320);
    if (covered) quad(cover, -20, 340);  // over the edges, like a background
    const Image out = r->readPixels(engine::kNoTexture);
    r->showWindow();
    return out;
  };
  const std::size_t withBoth = r->textureUsage().textureBytes;
  for (int i = 0; i < 59; ++i) frame(true);
  EXPECT_EQ(r->textureUsage().textureBytes, withBoth) << "hidden for less than a second";
  frame(true);
  EXPECT_EQ(r->textureUsage().textureBytes, withBoth - 320u * 320u * 4u) << "given back";
  EXPECT_EQ(refills, 0);
  const Image shown = frame(false);
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(r->textureUsage().textureBytes, withBoth);
  EXPECT_TRUE(near(shown, 200, 100, 200, 100, 50, 1));
  EXPECT_TRUE(near(shown, 20, 250, 20, 250, 50, 1));
  r->destroyTexture(under);
  r->destroyTexture(cover);
}

}  // namespace
