#pragma once
// Photo mode's change-pose button: the girl moves to the next pose of the pose bag. Ignored once
// the photo was taken and while she is moving into or out of a pose.
#include "frame/widgets/oButtonParrent.hpp"

class oDrpMainPhotoChangePositionBtn : public oButtonParrent {
 public:
  const char* objectName() const override { return "oDrpMainPhotoChangePositionBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
