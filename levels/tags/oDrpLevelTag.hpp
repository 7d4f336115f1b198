#pragma once
// Stand-in until the real one lands: one level tag counter of the dress-up screen, as far as the
// screen's controller moves it (to its creation height plus the banner's offset).
#include "frame/core/game.hpp"

class oDrpLevelTag : public GameObject {
 public:
  const char* objectName() const override { return "oDrpLevelTag"; }
  void onDraw() override {}
};
