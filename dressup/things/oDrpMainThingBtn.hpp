#pragma once
// Stand-in until the real one lands: the thing tile of the dress-up things bar, as far as the
// advertising service reaches it.
#include "frame/core/game.hpp"

class oDrpMainThingBtn : public GameObject {
public:
  const char* objectName() const override { return "oDrpMainThingBtn"; }
  // The tile asked for a reward video that is not settled yet.
  bool callReward = false;
  // The reward of the video this tile asked for: the tile's thing is unlocked and chosen.
  virtual void fnOpenRewarThing() { callReward = false; }
};
