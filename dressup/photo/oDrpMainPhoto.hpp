#pragma once
// The backdrop of photo mode: the level's background at its natural size at the room's centre,
// in front of the dress-up widgets and the pause button. It takes the back key while it exists
// and does nothing with it, so the back key is silent in photo mode. It takes no touches: the
// thing tiles and the arrows ignore their actions while photo mode is open, and the pause
// button behind it stays usable.
#include "frame/core/game.hpp"

class oDrpMainPhoto : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainPhoto"; }

  void onCreate() override { track_back_key = true; }
  void onDraw() override;
  void onBackKey() override {}
};
