#pragma once
// The scroll of the menu's series rows: it drags the level tiles with their rows and play
// buttons, and passes taps on to them. A press on a tile presses it at once; a press on a play
// button is only remembered. The release acts when it comes over the remembered item less than 10
// units above or below the press.
#include "frame/widgets/oScrollVertical.hpp"

class oMenuSeriaScroll : public oScrollVertical {
public:
  const char* objectName() const override { return "oMenuSeriaScroll"; }

  static constexpr float kTapDistance = 10;

  // Where the press that is held came down.
  float pressY = 0;

  void onReleaseAnywhere() override;

protected:
  void forwardPress() override;
};
