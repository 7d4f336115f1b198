#pragma once
// The backdrop of photo mode: the level's background at its natural size at the room's centre,
// in front of the dress-up widgets and the pause button. It takes the back key while it exists
// and does nothing with it, so the back key is silent in photo mode.
//
// The thing tiles and the arrows ignore their actions while photo mode is open, but the category
// icons behind the lens do not: a tap on one would move the walk to that category and zoom the
// posed girl away. So the backdrop takes the touches over the category bar's strip (following
// the bar when a banner moves it) and does nothing with them; everywhere else touches pass, and
// the pause button stays usable.
#include "frame/touch/mtObj.hpp"

class oDrpMainPhoto : public mtObj {
 public:
  const char* objectName() const override { return "oDrpMainPhoto"; }
  ~oDrpMainPhoto() override { freeShield(); }

  void onCreate() override;
  void onStep() override { placeShield(); }
  void onDraw() override;
  void onDestroy() override { freeShield(); }
  void onBackKey() override {}

 private:
  void placeShield();
  void freeShield();
  // A clear one-pixel picture whose bounding box is set to the category bar's rectangle: the
  // instance's touch area.
  engine::SpriteId shield_{};
};
