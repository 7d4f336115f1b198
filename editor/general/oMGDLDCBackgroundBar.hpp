#pragma once
// The picker of backgrounds: a dimming screen locker behind it and a thumbnail of each listed
// background, ten to a row, the first hundred at most. A thumbnail pressed gives the selected
// level that background; a press on the dimmed area closes the picker without a change.
#include "frame/core/game.hpp"

class oMGDLDCBackgroundBar : public GameObject {
public:
  const char* objectName() const override { return "oMGDLDCBackgroundBar"; }

  static constexpr int kCloseEvent = 0;
  static constexpr int kMaxThumbnails = 100;

  void onCreate() override;
  // User event 0: the picker, every thumbnail and every screen locker go.
  void onUserEvent(int n) override;
  void onDraw() override {}
};
