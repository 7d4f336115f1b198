#pragma once
// The likes and collectibles store: created once by start-up, lives for the whole run.
#include "frame/core/game.hpp"

class oLikesThingsController : public GameObject {
public:
  const char* objectName() const override { return "oLikesThingsController"; }
  void onCreate() override { persistent = true; }
};
