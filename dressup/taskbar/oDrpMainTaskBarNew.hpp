#pragma once
// The category bar at the top of the dress-up screen: one icon per category of the level, in
// walking order, each with a done / not done badge, the current one larger; a sideways scroller
// lies over them. The icons show only inside the bar's rectangle, fading over a soft edge.
//
// Alarm 1 marks the active icon; alarm 2 recentres the strip on the active icon. Destroying the
// bar destroys its icons.
#include "frame/core/game.hpp"

class oDrpMainTaskBarNew : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainTaskBarNew"; }

  static constexpr int kBuildAlarm = 0, kMarkAlarm = 1, kRecentreAlarm = 2;
  static constexpr float kHeight = 140;
  static constexpr float kSoftEdge = 20;
  static constexpr float kActiveScale = 0.75f, kIdleScale = 0.55f;
  static constexpr float kRecentreStep = 15, kCentred = 20;

  // The rectangle in which icons are shown and touched.
  float leftBorder = 0, rightBorder = 0, topBorder = 0, bottomBorder = 0;
  // The step between icon centres.
  float distanceBetwenElements = 80;
  engine::InstanceId scroller = engine::noone;

  void onCreate() override;
  void onAlarm(int index) override;
  void onDestroy() override;
  void onDraw() override {}

  // Moves the bar's rectangle so that its top edge is at `top`, the icons to the middle of its
  // height and the scroller to its top edge.
  void placeTop(float top);

 private:
  void build();
  void markActive();
  void recentre();
};
