#pragma once
// A scene for the renderer's leaving out of hidden work, drawn three ways and compared pixel by
// pixel: on the canvas (tests/engine) and in a real window (tests/window).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/gfx/graphics.hpp"

namespace testing_support {

// Layers that later opaque pictures hide, and the transparent middle of a blended picture, are
// left out when the frame is drawn, and opaque parts copied; the frame must come out exactly as
// with every draw drawn whole, and as when each draw is put on the target by itself (reading
// the pixels after each draw makes it so). Pictures scaled,
// mirrored, at half pixels, tinted, translucent, rotated, clipped, added and copied without
// blending, on the surface and in a target, on the canvas and in a window when there is one.
inline void hiddenLayersScene(engine::Graphics& g, engine::TextureHandle target, bool oneByOne) {
  auto& spr = g.sprites();
  // Every texel its own colour, so that sampling another one shows.
  auto pattern = [](int w, int h, auto alpha) {
    engine::Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        auto* p = img.at(x, y);
        p[0] = static_cast<std::uint8_t>(x * 5 + y), p[1] = static_cast<std::uint8_t>(y * 3 + 40);
        p[2] = static_cast<std::uint8_t>((x ^ y) * 7), p[3] = alpha(x, y);
      }
    return img;
  };
  auto inside = [](int x, int y, int lo, int hi) { return x >= lo && x < hi && y >= lo && y < hi; };
  const engine::SpriteId bg = spr.fromImages({pattern(96, 96, [](int, int) { return 255; })}, 0, 0);
  const engine::SpriteId framed = spr.fromImages(
      {pattern(128, 128, [&](int x, int y) { return inside(x, y, 16, 112) ? 255 : 0; })}, 64, 64);
  const engine::SpriteId hole = spr.fromImages(
      {pattern(128, 128, [&](int x, int y) { return inside(x, y, 24, 104) ? 0 : 255; })}, 0, 0);
  const engine::SpriteId half = spr.fromImages({pattern(128, 128, [](int, int) { return 128; })}, 0, 0);
  const engine::SpriteId big = spr.fromImages(
      {pattern(160, 160, [&](int x, int y) { return inside(x, y, 0, 150) ? 255 : 60; })}, 0, 0);
  const engine::TextureHandle tgt = target;
  auto step = [&] {
    if (oneByOne) g.renderer().readPixels(tgt);
  };
  g.setTarget(target);
  g.clear(engine::makeColourRgb(90, 90, 90), 1);
  g.drawSprite(bg, 0, 0, 0, 2.1f, 2.1f), step();
  g.drawSprite(hole, 0, 10.5f, 20.25f, 1.37f, 1.2f), step();
  g.drawSprite(framed, 0, 94.5f, 104, 1, 1), step();
  g.drawSprite(framed, 0, 150, 60, -0.8f, 0.8f, 0, engine::makeColourRgb(255, 128, 0), 1), step();
  g.drawSprite(big, 0, 30.5f, 25), step();
  g.drawSprite(half, 0, 60, 60), step();
  g.drawRect(120, 120, 190.5f, 190, engine::makeColourRgb(10, 200, 30), 1), step();
  g.renderer().setBlendMode(engine::BlendMode::Add);
  g.drawSprite(hole, 0, 70, 70), step();
  g.setBlendEnabled(true);
  g.setBlendEnabled(false);
  g.drawSprite(framed, 0, 60, 170, 1.5f, 0.6f), step();
  g.setBlendEnabled(true);
  g.renderer().setClip(engine::RectF{50, 50, 80, 80});
  g.drawSprite(bg, 0, 40, 40, 1.3f, 1.3f), step();
  g.renderer().setClip(std::nullopt);
  g.drawSprite(framed, 0, 100, 100, 1, 1, 30), step();
  g.drawSprite(hole, 0, -5, -5, 1.6f, 1.6f, 0, engine::c_white, 0.7f), step();
  g.drawSprite(bg, 0, -20, 130), step();
  g.drawSprite(hole, 0, 20, 20, -1.1f, 1.1f), step();
  g.drawSprite(bg, 0, 60, 0, 1, 1, 0, engine::c_white, 0), step();
  g.resetTarget();
}

// `make(false)` draws every draw whole.
inline void expectHiddenLayersChangeNoPixel(const std::function<std::unique_ptr<engine::Graphics>(bool)>& make) {
  for (bool inTarget : {false, true}) {
    SCOPED_TRACE(inTarget ? "in a target" : "on the surface");
    engine::Image frame[3];
    for (int way = 0; way < 3; ++way) {  // left out, drawn whole, one by one
      auto g = make(way != 1);
      ASSERT_NE(g, nullptr);
      const engine::TextureHandle target = inTarget ? g->createSurface(200, 200) : engine::kNoTexture;
      hiddenLayersScene(*g, target, way == 2);
      frame[way] = g->renderer().readPixels(target);
    }
    ASSERT_EQ(frame[0].width, 200);
    for (int way : {1, 2}) {
      int differ = 0;
      for (std::size_t i = 0; i < frame[0].rgba.size(); ++i)
        differ += frame[0].rgba[i] != frame[way].rgba[i];
      EXPECT_EQ(differ, 0) << (way == 1 ? "against every draw drawn whole" : "against one by one");
    }
  }
}

}  // namespace testing_support
