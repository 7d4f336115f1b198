#pragma once
// Basic drawing types shared by the renderer backends, the sprite store and the skeleton runtime.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Colours are 24-bit integers with blue in the high byte (0xBBGGRR); white means "no tint".
using Colour = std::uint32_t;
constexpr Colour c_white = 0xFFFFFF;
constexpr Colour c_black = 0x000000;

constexpr std::uint8_t colourRed(Colour c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t colourGreen(Colour c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t colourBlue(Colour c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }
constexpr Colour makeColourRgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// A CPU-side RGBA image, 8 bits per channel, non-premultiplied, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* at(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* at(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
};

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
};

// One vertex of a triangle list: position in target pixels, colour (0..1, not premultiplied),
// texture coordinates in 0..1.
struct Vertex {
  float x = 0, y = 0;
  float r = 1, g = 1, b = 1, a = 1;
  float u = 0, v = 0;
};

// Textures and render targets of a renderer backend. 0 is "no texture".
using TextureHandle = std::uint32_t;
constexpr TextureHandle kNoTexture = 0;
// The window (or canvas) itself as a drawing target, in its own pixels: what is drawn there after
// the application surface (post-draw) shows on top of it.
constexpr TextureHandle kWindowTarget = 0xFFFFFFFFu;

}  // namespace engine
