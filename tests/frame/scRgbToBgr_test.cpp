// The red/blue byte swap between designers' #RRGGBB colours and the engine's colours.
#include <gtest/gtest.h>

#include "frame/utils/scRgbToBgr.hpp"

namespace {

TEST(ScRgbToBgr, SwapsRedAndBlueBytes) {
  struct Case {
    int in, out;
  };
  const Case cases[] = {
      {5583663, 0x2F3355},    // bytes 55 33 2F become 2F 33 55
      {0xEC2A2A, 2763500},    // a designer's red
      {0xFF0000, 0x0000FF},   // pure red to the low byte
      {0x00FF00, 0x00FF00},   // green stays
      {16777215, 16777215},   // white stays
      {0, 0},                 // black stays
      {0x7F123456, 0x563412}, // bits above 24 are dropped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scRgbToBgr(c.in), c.out) << std::hex << c.in;
    EXPECT_EQ(scRgbToBgr(c.out), c.in & 0xFFFFFF) << "the swap is its own inverse";
  }
}

}  // namespace
