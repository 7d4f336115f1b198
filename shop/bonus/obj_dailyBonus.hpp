// Stand-in until the real one lands.
#pragma once
#include "frame/core/game.hpp"

class obj_dailyBonus : public GameObject {
public:
  const char* objectName() const override { return "obj_dailyBonus"; }
};

class obj_dailyBonusWindow : public GameObject {
public:
  const char* objectName() const override { return "obj_dailyBonusWindow"; }
  void onWindowActivated() { activated = true; }
  bool activated = false;
};
