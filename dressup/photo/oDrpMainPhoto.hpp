#pragma once
// Stand-in until the real one lands: the backdrop of photo mode, as far as the dress-up screen
// tests for it (the banner layout leaves the girl alone while it exists).
#include "frame/core/game.hpp"

class oDrpMainPhoto : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainPhoto"; }
  void onDraw() override {}
};
