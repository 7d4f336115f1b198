#pragma once
// Photo mode's back button: the girl stands again, photo mode closes and the dress-up screen
// zooms back onto the current category; the next arrow offers photo mode again. Nothing once the
// photo was taken.
#include "frame/widgets/oButtonParrent.hpp"

class oDrpMainPhotoBackBtn : public oButtonParrent {
 public:
  const char* objectName() const override { return "oDrpMainPhotoBackBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
