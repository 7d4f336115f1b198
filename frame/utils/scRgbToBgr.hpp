#pragma once
// Colour byte swap for colours that designers write as red-green-blue.

// The engine's colours are 24-bit integers with blue in the high byte (0xBBGGRR), while the design
// sheets write them as #RRGGBB. scRgbToBgr(0xRRGGBB) gives 0xBBGGRR: the red and blue bytes trade
// places and green stays. White (16777215) and black (0) stay as they are. Only the low 24 bits
// are read; anything above them is dropped. The swap is its own inverse.
constexpr int scRgbToBgr(int rgb) noexcept {
  const int red = (rgb >> 16) & 0xFF;
  const int green = (rgb >> 8) & 0xFF;
  const int blue = rgb & 0xFF;
  return (blue << 16) | (green << 8) | red;
}
