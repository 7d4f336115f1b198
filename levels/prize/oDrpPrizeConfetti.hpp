#pragma once
// The confetti over the prize screen: plays once, then removes itself.
#include "levels/prize/prize_skeleton_decor.hpp"

class oDrpPrizeConfetti : public PrizeSkeletonDecor {
public:
  const char* objectName() const override { return "oDrpPrizeConfetti"; }
  void onCreate() override { loadLook("animation/gift_2.json", "spDrpPrizeConfetti", "animation"); }

protected:
  void animationEnded(std::string_view) override { destroy(); }
};
