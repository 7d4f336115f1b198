#pragma once
// Stand-in until the real one lands: the column of level tag counters on the dress-up screen.
// It makes no counters and draws nothing.
#include "frame/core/game.hpp"

class oDrpLevelTagsBar : public GameObject {
 public:
  const char* objectName() const override { return "oDrpLevelTagsBar"; }
  void onDraw() override {}
};
