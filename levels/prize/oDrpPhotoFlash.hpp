#pragma once
// The camera flash that opens the prize screen: white over the whole view. From the frame after
// it is made its opacity moves by 0.04 every 2 frames, once up (still fully white), then down
// until it is gone, 53 frames after it was made.
#include "frame/core/game.hpp"

class oDrpPhotoFlash : public GameObject {
public:
  const char* objectName() const override { return "oDrpPhotoFlash"; }

  // Opacity in hundredths, so the steps add up exactly.
  int alphaPercent = 100;

  float opacity() const { return alphaPercent / 100.0f; }

  void onCreate() override { alarm[0] = 1; }
  void onAlarm(int index) override;
  void onDraw() override;

private:
  bool rose_ = false;
};
