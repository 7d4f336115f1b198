#pragma once
// The sparks over the prize screen: play once, then remove themselves.
#include "levels/prize/prize_skeleton_decor.hpp"

class oDrpPrizeDecorSparks : public PrizeSkeletonDecor {
public:
  const char* objectName() const override { return "oDrpPrizeDecorSparks"; }
  void onCreate() override { loadLook("final_window_sparks.json", "spMgDrpMainPrizeSparks", "animation"); }

protected:
  void animationEnded(std::string_view) override { destroy(); }
};
