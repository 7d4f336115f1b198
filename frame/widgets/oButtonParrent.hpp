#pragma once
// The base of every button: a press clicks, shrinks the button to nine tenths and, when the shrink
// is done, runs the action (user event 10); the release grows it back and then runs user event 11.
// The action never runs from the release, and sliding off does not cancel it.
#include "frame/touch/mtObj.hpp"

class oButtonParrent : public mtObj {
public:
  const char* objectName() const override { return "oButtonParrent"; }

  static constexpr int kActionEvent = 10;
  static constexpr int kReleaseEvent = 11;

  bool down = false;
  float defaultScale = 1;
  float downScale = 0.9f;
  float scalePerStep = 0.02f;
  bool pressAnimation = false;
  bool releaseAnimation = false;

  // Arms the first frame timer, which takes the rest size.
  void onCreate() override;
  // Timer 0: defaultScale and downScale from the x scale of that moment.
  void onAlarm(int index) override;
  // The press and release animations; a child that skips this never acts.
  void onStep() override;
  void onPress() override;
  void onReleaseOver() override { release(); }
  void onReleaseAnywhere() override { release(); }

private:
  void release();
};
