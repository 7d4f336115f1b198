#pragma once
// Stand-in until the real one lands: the prize screen's controller (its frame timer 8 leads on to
// the next level once the daily bonus is taken).
#include "frame/core/game.hpp"

class oDrpPrizeController : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeController"; }
};
