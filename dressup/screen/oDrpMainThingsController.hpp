#pragma once
// Stand-in until the real one lands: the walk controller of the dress-up screen, as far as the
// girl uses it (she arms its alarm 1, the camera zoom, when a group reaction ends).
#include "frame/core/game.hpp"

class oDrpMainThingsController : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainThingsController"; }
};
