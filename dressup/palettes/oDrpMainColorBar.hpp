#pragma once
// Stand-in until the real one lands: the colour bar of the dress-up screen, as far as the
// screen's walk controller uses it. It stays down and empty and draws nothing.
#include <optional>

#include "frame/core/game.hpp"

class oDrpMainColorBar : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainColorBar"; }

  void onDraw() override {}

  // Slides the swatches down to rest at `restY` (default: where they rest now).
  void fnHide(std::optional<float> restY = std::nullopt) {
    fnHideHelp();
    if (restY) hideBarY = *restY;
    onScreen = false;
  }
  // The hint over the swatches, after `delay` frames.
  void fnShowHelp(int delay) {
    fnHideHelp();
    helpDelay = delay;
  }
  void fnHideHelp() { helpDelay = -1; }

  // The bar is up or on its way up.
  bool onScreen = false;
  float hideBarY = 0;
  // The delay of the hint loop armed last; -1 when none runs.
  int helpDelay = -1;
};
