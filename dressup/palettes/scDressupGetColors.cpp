/*
 * Picks a fixed colour table by thing name and returns it converted to the engine's byte order.
 * The tables stay in the designers' notation, and conversion happens only while the result is
 * built, entry by entry and in table order, so a colour's position here is its swatch position in
 * the bar.
 */
#include "dressup/palettes/scDressupGetColors.hpp"

#include <array>
#include <span>

#include "frame/utils/scRgbToBgr.hpp"

namespace {

// The swatches as the designers write them, #RRGGBB.
constexpr std::array<int, 8> kLashes = {
    0x55332F, 0x000000, 0x7C5247, 0xC02D7C, 0x838482, 0xC75E1F, 0x744AC6, 0xFFFFFF,
};
constexpr std::array<int, 16> kLashesShad = {
    0xDB8A74, 0xF5A100, 0x9E5E0B, 0x751515, 0xFF7B7B, 0xF798D8, 0xE31894, 0xB80C64,
    0xD069FB, 0x9F1FD4, 0x47AFFF, 0x6536DB, 0x51DAC6, 0x97CD05, 0x438E00, 0xFFFFFF,
};
constexpr std::array<int, 8> kEyes = {
    0x50B8E8, 0x1979CA, 0x864AC4, 0x1DCCAF, 0x92CB2E, 0xB6B6B6, 0x774A2D, 0x463123,
};
constexpr std::array<int, 16> kLip = {
    0xF6A69B, 0xF9A172, 0xFF7568, 0xAB4831, 0xF88E9E, 0xFF2766, 0xFF3636, 0xE80016,
    0x5D82C8, 0xB72C55, 0xFFB12E, 0x639F0B, 0xFF78A0, 0xFFFFFF, 0x838482, 0x000000,
};
// The fifth entry, 0xFFFDF8, is also named in oDrpMainColorBtn::frameColourOf to get a black
// frame; changing it here means changing it there.
constexpr std::array<int, 16> kHair = {
    0x966457, 0xA96E4C, 0x714732, 0x803611, 0xFFFDF8, 0xFFE6CD, 0xEEAE69, 0xE78D39,
    0x322126, 0x4F4667, 0x605142, 0xFF4060, 0x28C9B9, 0x885DFF, 0xDE69FF, 0xE12CC9,
};
constexpr std::array<int, 8> kShoes = {
    0xFFFFFF, 0x393B43, 0x995732, 0xEC2A2A, 0xFFF816, 0xFF58C0, 0x139FF6, 0x8F41ED,
};
// Tops, bottoms, full outfits and dresses.
constexpr std::array<int, 8> kDefault = {
    0xFFFFFF, 0x393B43, 0xEC2A2A, 0xFFF816, 0xFF58C0, 0x139FF6, 0x8F41ED, 0x5ACC02,
};

// The match is exact and case-sensitive, so an empty or misspelt name falls through to the default
// palette. The spans stay valid after the return because the tables have static storage.
std::span<const int> paletteOf(std::string_view name) {
  if (name == "lashes") return kLashes;
  if (name == "lashesShad") return kLashesShad;
  if (name == "eyes") return kEyes;
  if (name == "lip") return kLip;
  if (name == "hair") return kHair;
  if (name == "shoes") return kShoes;
  return kDefault;
}

}  // namespace

std::vector<int> scDressupGetColors(std::string_view name) {
  std::vector<int> colours;
  // Red and blue swap places while green stays: 0x50B8E8 is returned as 0xE8B850.
  for (int rgb : paletteOf(name)) colours.push_back(scRgbToBgr(rgb));
  return colours;
}
