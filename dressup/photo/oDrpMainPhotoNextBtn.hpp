#pragma once
// Photo mode's take-photo button. Its first action completes the level and saves the level file
// at once, poses the girl if no pose was chosen, and sends the photo's analytics; 40 frames later
// the girl makes her snapshots under the camera flash, and 15 frames after that the game moves on
// to the prize screen. Later actions do nothing.
#include "frame/widgets/oButtonParrent.hpp"

class oDrpMainPhotoNextBtn : public oButtonParrent {
 public:
  const char* objectName() const override { return "oDrpMainPhotoNextBtn"; }

  static constexpr int kSnapshotAlarm = 1, kPrizeRoomAlarm = 2;
  static constexpr int kSnapshotDelay = 40, kPrizeRoomDelay = 15;

  // The photo was taken.
  bool pressed = false;

  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;

 private:
  void takePhoto();
};
