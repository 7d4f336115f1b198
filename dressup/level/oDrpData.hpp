#pragma once
// Stand-in until the real one lands.
#include <string>

#include "frame/core/game.hpp"

class oDrpData : public GameObject {
public:
  const char* objectName() const override { return "oDrpData"; }
  std::string eventArg1;
};
