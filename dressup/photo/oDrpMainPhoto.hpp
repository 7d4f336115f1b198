#pragma once
// The backdrop of photo mode: the level's background at its natural size at the room's centre,
// in front of the dress-up widgets and the pause button. It takes the back key while it exists
// and does nothing with it, so the back key is silent in photo mode.
//
// The dress-up widgets stay in place behind it, and some of them would still act on a tap: the
// category icons would move the walk and zoom the posed girl away, the last category's colour
// swatches would recolour her, the things bar would scroll and its shop tile open the shop. So
// the backdrop takes every touch in the view and does nothing with it, except over the pause
// button, which stays usable; photo mode's own buttons stand in front of it.
#include "frame/touch/mtObj.hpp"

class oDrpMainPhoto : public mtObj {
 public:
  const char* objectName() const override { return "oDrpMainPhoto"; }

  void onCreate() override;
  void onDraw() override;
  void onBackKey() override {}
  // The whole view, less the pause button while it takes touches.
  bool pointOver(float px, float py) const override;
};
