#pragma once
// Stand-in until the real one lands: the prize screen's controller (its frame timer 8 leads on to
// the next level once the daily bonus is taken; its frame timer 7 goes on to the next level, set
// by the gift box once it has shown its things) with the three prize things the gift box shows.
#include "frame/core/game.hpp"
#include "levels/gift/prize_things.hpp"

class oDrpPrizeController : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeController"; }
  PrizeThings prizeThings;
};
