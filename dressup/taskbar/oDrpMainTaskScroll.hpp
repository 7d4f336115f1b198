#pragma once
// The category bar's sideways scroller: it drags the icons at 0.7 of the finger's movement,
// stops 100 past either end, and turns a short touch into a tap on the icon under the finger.
#include "frame/widgets/oScrollHorizontal.hpp"

class oDrpMainTaskScroll : public oScrollHorizontal {
 public:
  const char* objectName() const override { return "oDrpMainTaskScroll"; }

  static constexpr float kFollow = 0.7f;
  static constexpr float kEndSlack = 100;
  static constexpr float kTapSlack = 10;

  // The finger's x at the press.
  float pressX = 0;

  void onCreate() override;
  void onStep() override;
  void onPress() override;
  void onReleaseAnywhere() override;
  void fnChangeScrollObjectPosition(float offset) override;

 protected:
  void forwardPress() override;
  bool limitStops() override;

 private:
  bool barExists() const;
};
