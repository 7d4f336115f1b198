#pragma once
// The rainbow of the prize screen: plays for as long as the screen lasts.
#include "levels/prize/prize_skeleton_decor.hpp"

class oDrpPrizeDecorRainbow : public PrizeSkeletonDecor {
public:
  const char* objectName() const override { return "oDrpPrizeDecorRainbow"; }
  void onCreate() override { loadLook("final_window.json", "spMgDrpMainPrizeRainbow", "animation"); }
};
