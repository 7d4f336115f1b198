#pragma once
// The advertising service: created once by start-up, lives for the whole run.
#include "frame/core/game.hpp"

class mediationIronSource : public GameObject {
public:
  const char* objectName() const override { return "mediationIronSource"; }
  void onCreate() override { persistent = true; }
};
