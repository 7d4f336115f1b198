#pragma once
// The glow circle of a gift box, in the skin its box gives it (applied one frame after it is
// made). A glow of the first or second tap removes itself when its animation ends (the box makes
// a fresh one for each of those taps); the opening goes on into "final" and "final_idle".
#include <string>

#include "levels/prize/prize_skeleton_decor.hpp"

class oDrpPrizeDecorCircle : public PrizeSkeletonDecor {
public:
  const char* objectName() const override { return "oDrpPrizeDecorCircle"; }

  std::string skin;

  void onCreate() override;
  void onAlarm(int index) override;

protected:
  void animationEnded(std::string_view name) override;
};
