#pragma once
// Stand-in until the real one lands: the shop's controller. Others only ask whether it exists.
#include "frame/core/game.hpp"

class obj_shopController : public GameObject {
public:
  const char* objectName() const override { return "obj_shopController"; }
};
