#pragma once
// The dress-up screen's controller, placed in rMgDressupMain. It makes the walk controller, the
// pause button, lays the top of the screen out again whenever the advert banner comes or goes,
// fades the screen to white into photo mode and reports the screen's enter and exit.
//
// User event 0 makes the walk controller; user event 1 starts the white fade into photo mode
// (the next arrow at the end of the walk, the desktop debug key U).
#include <optional>

#include "frame/core/game.hpp"

class oDrpMainController : public GameObject {
public:
  const char* objectName() const override { return "oDrpMainController"; }

  static constexpr int kPauseButtonAlarm = 0;

  // The banner state the layout was last made for, and the room the top rows moved down by.
  bool bannerOnDisplay = false;
  float bannerOffsetY = 0;
  // The girl's scale for the clothes group; none until the walk controller lays her out.
  std::optional<float> fullGirlScale;
  // The white fade into photo mode runs (thing tiles ignore taps meanwhile), and its opacity.
  bool goToPhoto = false;
  float goToPhotoAlpha = 0;
  // Set by photo mode just before it leaves for the prize screen: no exit events then.
  bool goToPrizeRoom = false;

  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;
  void onStep() override;
  void onDraw() override;
  void onRoomEnd() override;
  void onDestroy() override;

private:
  void bannerLayout();
  void fadeStep();

  engine::InstanceId walk_ = engine::noone;
  engine::InstanceId photo_ = engine::noone;
  // Frames of the white fade so far (0.1 of opacity each).
  int fadeSteps_ = 0;
};
