#pragma once
// The dress-up screen's column of level tag counters: one frame after it is made it moves to the
// view's top + 150 and puts one counter per tag of the level there, in the level's order, 40
// apart downwards and 5 depth steps in front of itself.
#include "frame/core/game.hpp"

class oDrpLevelTagsBar : public GameObject {
 public:
  static constexpr float kTop = 150;
  static constexpr float kRowStep = 40;

  const char* objectName() const override { return "oDrpLevelTagsBar"; }
  void onCreate() override { alarm[0] = 1; }
  void onAlarm(int index) override;
  void onDraw() override {}
};
