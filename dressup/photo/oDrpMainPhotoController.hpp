#pragma once
// Photo mode, the end of dressing a level: the dressed girl stands smaller in front of the
// level's background under a camera lens, with three buttons below: back to dressing, change
// pose, take the photo. The dress-up screen controller makes it at the room's centre once the
// screen has faded to white after the last category.
//
// Other objects tell that photo mode is open by this controller's existence (the thing tiles,
// the arrows, the pause dialog). Destroying it removes the three buttons and puts the girl back
// at her dress-up depth; the backdrop goes separately (back button) or with the room.
#include "frame/core/game.hpp"

class oDrpMainPhotoController : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainPhotoController"; }

  static constexpr int kFlashAlarm = 0;

  // The change-pose button gave a pose.
  bool poseChanged = false;
  // The photo was taken.
  bool nextBtnPressed = false;
  // The white camera flash: on or off, its opacity and its sense (+1 rising, -1 falling).
  bool flashOn = false;
  float flashAlpha = 0;
  int flashDirection = 1;

  engine::SpriteId spMgDrpMainPhotoLens{}, spMgDrpMainPhotoBar{};
  engine::InstanceId backBtn = engine::noone, nextBtn = engine::noone,
                     changePoseBtn = engine::noone, backdrop = engine::noone;

  // Starts the camera flash (it rises over five frames from two frames on and falls over five)
  // with the camera sound.
  void fnShowFlash();

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;
  void onDestroy() override;
};
