#pragma once
// The ribbon of a gift box: its box keeps it on the box's position and scale and sets its
// animation; each tap and opening animation goes on into the next one when it ends.
#include "levels/prize/prize_skeleton_decor.hpp"

class oDrpPrizeDecorLenta : public PrizeSkeletonDecor {
public:
  const char* objectName() const override { return "oDrpPrizeDecorLenta"; }
  void onCreate() override;

protected:
  void animationEnded(std::string_view name) override;
};
