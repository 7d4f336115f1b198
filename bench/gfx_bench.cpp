// Frame costs of the drawing layer on the software canvas (and the null backend for comparison).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/gfx/graphics.hpp"
#include "engine/sdl/sdl_renderer.hpp"

namespace {

// Used for both the canvas and the surface, and as the range in which the sprite positions wrap.
constexpr int kW = 575, kH = 1024;

// Makes a disc whose red fades from the centre to the rim, opaque inside and fully transparent in
// the corners, so drawing it involves alpha.
engine::Image ball(int size) {
  engine::Image img(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      auto* p = img.at(x, y);
      // The 0.5 measures from pixel centres, and d is 1 at the rim. With size 64, pixel (32, 32)
      // has d of about 0.022 and gets red 249.
      const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
      // In the corners d exceeds 1; without the clamp a negative float would be cast to an
      // unsigned byte.
      p[0] = static_cast<std::uint8_t>(255 * (1 - std::min(1.0f, d)));
      p[1] = 120;
      p[2] = 200;
      p[3] = d < 1 ? 255 : 0;
    }
  return img;
}

// The shared loop behind the canvas and null sprite benchmarks: takes over the renderer, builds
// the sprite before timing starts, then draws n sprites a frame.
void spritesFrame(benchmark::State& state, std::unique_ptr<engine::Renderer> r) {
  engine::Graphics g(std::move(r));
  const engine::SpriteId s = g.sprites().fromImages({ball(64)}, 32, 32);
  const int n = static_cast<int>(state.range(0));
  int frame = 0;
  for (auto _ : state) {
    g.setTarget(engine::kNoTexture);
    g.clear(engine::c_black, 1);
    for (int i = 0; i < n; ++i) {
      // The multipliers scatter the sprites without random numbers, so runs repeat exactly. In
      // frame 0, sprite 20 lands at x 165 (740 % 575) and y 796 (1820 % 1024), at horizontal scale
      // 1.5 and angle 260; frame then shifts x and the angle.
      const float x = static_cast<float>((i * 37 + frame) % kW);
      const float y = static_cast<float>((i * 91) % kH);
      g.drawSprite(s, 0, x, y, 1 + (i % 3) * 0.25f, 1, static_cast<float>((i * 13 + frame) % 360),
                   engine::c_white, 0.9f);
    }
    g.renderer().present();
    ++frame;
  }
  // Counts sprites rather than frames, so the reported rate can be compared across different n.
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_SpritesFrameCanvas(benchmark::State& state) {
  spritesFrame(state, engine::makeSdlRenderer(engine::SdlCanvasConfig{kW, kH, kW, kH}));
}
BENCHMARK(BM_SpritesFrameCanvas)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_SpritesFrameNull(benchmark::State& state) {
  spritesFrame(state, engine::makeNullRenderer(kW, kH));
}
BENCHMARK(BM_SpritesFrameNull)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// The cost of a frame without sprites, to be subtracted when judging the sprite benchmarks.
void BM_ClearPresentCanvas(benchmark::State& state) {
  engine::Graphics g(engine::makeSdlRenderer(engine::SdlCanvasConfig{kW, kH, kW, kH}));
  for (auto _ : state) {
    g.setTarget(engine::kNoTexture);
    g.clear(engine::makeColourRgb(30, 60, 90), 1);
    g.renderer().present();
  }
}
BENCHMARK(BM_ClearPresentCanvas)->Unit(benchmark::kMillisecond);

void BM_SoftCutOutFrameCanvas(benchmark::State& state) {
  engine::Graphics g(engine::makeSdlRenderer(engine::SdlCanvasConfig{kW, kH, kW, kH}));
  const engine::SpriteId s = g.sprites().fromImages({ball(64)}, 32, 32);
  for (auto _ : state) {
    g.setTarget(engine::kNoTexture);
    g.clear(engine::c_black, 1);
    g.setEffect(engine::shd_rectCutOutSmooth{{40, 100, 535, 300}, 20});
    // One effect covers all 40 draws, with x running from 20 to 566 in steps of 14, so the
    // 64-pixel sprites overlap heavily.
    for (int i = 0; i < 40; ++i) g.drawSprite(s, 0, 20.0f + i * 14, 200, 1, 1, 0, engine::c_white, 1);
    // Reset before presenting, so that the next iteration's clear starts without the effect.
    g.resetEffect();
    g.renderer().present();
  }
}
BENCHMARK(BM_SoftCutOutFrameCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
