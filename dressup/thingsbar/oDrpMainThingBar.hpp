#pragma once
// Stand-in until the real one lands: the things bar of the dress-up screen, as far as the girl
// and the screen's controllers use it. It stands shown at the bottom of the view from its
// creation (its rectangle is what the girl's scale and the arrows' height are worked out from),
// draws nothing and offers no things. The girl brings it back with fnShow when a group reaction
// ends; the shop's tile at its head clips itself to its rows, and the shop rebuilds it when it
// closes.
#include "frame/core/game.hpp"
#include "frame/widgets/oHelp.hpp"

class oDrpMainThingBar : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainThingBar"; }

  void onCreate() override {
    const Globals& gl = g();
    barHeight = gl.currentDisplayRatio < 1.7f ? 224.0f : gl.currentDisplayRatio < 1.9f ? 240.0f : 270.0f;
    showY = gl.view_y + gl.display_h - barHeight / 2;
    y = showY;
    leftBorder = gl.view_x;
    rightBorder = gl.view_x + gl.display_w;
    topBorder = y - barHeight / 2;
    bottomBorder = y + barHeight / 2;
  }
  void onDraw() override {}

  // Refills the bar and slides it in.
  void fnShow() { shown = true; }
  // Slides the bar out.
  void fnHide() { shown = false; }
  // The hint over the first row, after `delay` frames.
  void fnShowHelp(int delay) {
    fnHideHelp();
    helpDelay = delay;
  }
  // Removes the hint hand and stops the hint cycle.
  void fnHideHelp() {
    scHideHelp(game());
    helpDelay = -1;
  }

  bool shown = false;
  // The delay of the hint cycle armed last; -1 when none runs.
  int helpDelay = -1;
  float barHeight = 240, showY = 0;
  float leftBorder = 0, rightBorder = 0, topBorder = 0, bottomBorder = 0;
};
