#pragma once
// Stand-in until the real one lands.
#include "frame/core/game.hpp"

class oMenuController : public GameObject {
public:
  const char* objectName() const override { return "oMenuController"; }
};
