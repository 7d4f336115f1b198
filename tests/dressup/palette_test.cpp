// Colour palettes of the colour bar: lengths, order and stored byte order per thing name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup/palettes/scDressupGetColors.hpp"
#include "frame/utils/scRgbToBgr.hpp"

namespace {

// Turns colours written as 0xRRGGBB into the stored order. It works on its own copy of the list
// and keeps the order of the swatches.
std::vector<int> stored(std::vector<int> rgb) {
  for (int& c : rgb) c = scRgbToBgr(c);
  return rgb;
}

TEST(Palettes, EveryNameGivesItsSwatchesInOrder) {
  // Shared by the clothes names without a palette of their own, by brow and by names that are not
  // known, the empty one included.
  const std::vector<int> defaultPalette =
      stored({0xFFFFFF, 0x393B43, 0xEC2A2A, 0xFFF816, 0xFF58C0, 0x139FF6, 0x8F41ED, 0x5ACC02});
  struct Case {
    std::string name;
    std::vector<int> colours;
  };
  // The lists are compared whole, so a missing, extra or swapped swatch fails. The lengths differ:
  // 16 for lip, hair and lashesShad, 8 for the others.
  const std::vector<Case> cases = {
      {"lashes", stored({0x55332F, 0x000000, 0x7C5247, 0xC02D7C, 0x838482, 0xC75E1F, 0x744AC6,
                         0xFFFFFF})},
      {"lashesShad", stored({0xDB8A74, 0xF5A100, 0x9E5E0B, 0x751515, 0xFF7B7B, 0xF798D8, 0xE31894,
                             0xB80C64, 0xD069FB, 0x9F1FD4, 0x47AFFF, 0x6536DB, 0x51DAC6, 0x97CD05,
                             0x438E00, 0xFFFFFF})},
      {"eyes", stored({0x50B8E8, 0x1979CA, 0x864AC4, 0x1DCCAF, 0x92CB2E, 0xB6B6B6, 0x774A2D,
                       0x463123})},
      {"lip", stored({0xF6A69B, 0xF9A172, 0xFF7568, 0xAB4831, 0xF88E9E, 0xFF2766, 0xFF3636,
                      0xE80016, 0x5D82C8, 0xB72C55, 0xFFB12E, 0x639F0B, 0xFF78A0, 0xFFFFFF,
                      0x838482, 0x000000})},
      {"hair", stored({0x966457, 0xA96E4C, 0x714732, 0x803611, 0xFFFDF8, 0xFFE6CD, 0xEEAE69,
                       0xE78D39, 0x322126, 0x4F4667, 0x605142, 0xFF4060, 0x28C9B9, 0x885DFF,
                       0xDE69FF, 0xE12CC9})},
      {"shoes", stored({0xFFFFFF, 0x393B43, 0x995732, 0xEC2A2A, 0xFFF816, 0xFF58C0, 0x139FF6,
                        0x8F41ED})},
      {"top", defaultPalette},
      {"bottom", defaultPalette},
      {"full", defaultPalette},
      {"dress", defaultPalette},
      {"brow", defaultPalette},
      {"", defaultPalette},
      {"Hair", defaultPalette},  // names are exact
  };
  for (const Case& c : cases) {
    // The quotes keep the empty name visible in a failure message.
    EXPECT_EQ(scDressupGetColors(c.name), c.colours) << '"' << c.name << '"';
  }
}

// Colours are kept with blue in the high byte; a few swatches written out as stored numbers.
TEST(Palettes, SwatchesAreStoredBlueHigh) {
  // Literal numbers, since the table above converts its expected colours with scRgbToBgr and could
  // not show a fault in that function. #EC2A2A becomes 0x2A2AEC, which is 42 * 65536 + 42 * 256 +
  // 236 = 2763500.
  EXPECT_EQ(scDressupGetColors("top")[2], 2763500);      // #EC2A2A
  EXPECT_EQ(scDressupGetColors("top")[5], 16162579);     // #139FF6
  EXPECT_EQ(scDressupGetColors("shoes")[2], 3299225);    // #995732
  EXPECT_EQ(scDressupGetColors("hair")[4], 0xF8FDFF);    // #FFFDF8
  EXPECT_EQ(scDressupGetColors("lashes")[0], 0x2F3355);  // #55332F
  // Black and white read the same in both byte orders, so these two pin the place in the list and
  // not the conversion.
  EXPECT_EQ(scDressupGetColors("lip")[15], 0);           // black
  EXPECT_EQ(scDressupGetColors("lip")[13], 16777215);    // white
}

}  // namespace
