#pragma once
// Stand-in until the real one lands: the countdown that blocks the shop's gift tile.
#include "frame/core/game.hpp"

class obj_shopTimer : public GameObject {
public:
  const char* objectName() const override { return "obj_shopTimer"; }
  // The tile it blocks.
  engine::InstanceId currentEntity = engine::noone;
  // Re-reads the saved end of the countdown (saving it first when `save`).
  virtual void init(engine::InstanceId entity, bool save) {}
};
