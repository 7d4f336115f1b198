#pragma once
// Stand-in until the real one lands: the things bar of the dress-up screen, as far as the girl
// uses it (she brings it back with fnShow when a group reaction ends).
#include "frame/core/game.hpp"

class oDrpMainThingBar : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainThingBar"; }
  // Refills the bar and slides it in.
  void fnShow() { shown = true; }
  bool shown = false;
};
