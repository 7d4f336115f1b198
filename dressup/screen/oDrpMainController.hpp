#pragma once
// The dress-up screen's controller (placed in rMgDressupMain). User event 1: the white fade into
// photo mode.
#include "frame/core/game.hpp"

class oDrpMainController : public GameObject {
public:
  const char* objectName() const override { return "oDrpMainController"; }
  void onCreate() override;

  // The banner's top offset plus its height while a banner shows, else 0 (the level tag
  // counters stand that much lower).
  float bannerOffsetY = 0;
};
