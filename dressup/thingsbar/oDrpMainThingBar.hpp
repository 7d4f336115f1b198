#pragma once
// Stand-in until the real one lands: the things bar of the dress-up screen, as far as the girl
// and the shop use it (she brings it back with fnShow when a group reaction ends; the shop's tile
// at its head clips itself to its rows, and the shop rebuilds it when it closes).
#include "frame/core/game.hpp"

class oDrpMainThingBar : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainThingBar"; }
  // Refills the bar and slides it in.
  void fnShow() { shown = true; }
  bool shown = false;
  // The bar's visible rectangle in room coordinates.
  float leftBorder = 0, topBorder = 0, rightBorder = 0, bottomBorder = 0;
};
