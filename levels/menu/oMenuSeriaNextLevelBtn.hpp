#pragma once
// The play button of a series row: starts the series' open level (level 0 once every level of
// the series is complete) on the task screen, 10 frames after its action.
#include "frame/widgets/oButtonParrent.hpp"

class oMenuSeriaNextLevelBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oMenuSeriaNextLevelBtn"; }

  static constexpr float kScale = 0.7f;
  static constexpr int kGoAlarm = 1;
  static constexpr int kGoFrames = 10;

  int seria = 0;

  void onCreate() override;
  void onAlarm(int index) override;
  // 10: the action, when the press animation ends.
  void onUserEvent(int n) override;

  // A tap the series scroll passes on at its release: the action once, now, and the press and
  // release animations (whose end runs no second action).
  void tapFromScroll();

private:
  void action();
  bool actedFromScroll_ = false;
};
