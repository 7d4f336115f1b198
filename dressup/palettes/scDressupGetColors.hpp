#pragma once
// Colour palettes of the colour bar, one per thing name.
#include <string_view>
#include <vector>

// Palette of a thing name, in swatch order, as engine colours (blue in the high byte, 0xBBGGRR):
//   "lashes" 8, "lashesShad" 16, "eyes" 8, "lip" 16, "hair" 16, "shoes" 8 colours;
//   any other name (top, bottom, full and dress use it) the default palette of 8 colours.
// A new list on every call. Pure, never fails.
std::vector<int> scDressupGetColors(std::string_view name);
