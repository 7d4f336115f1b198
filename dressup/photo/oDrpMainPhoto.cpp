/*
 * Paints the level's background and claims the touches that fall inside the view, leaving out the
 * pause button while that is enabled.
 */
#include "dressup/photo/oDrpMainPhoto.hpp"

#include "dressup/level/oDrpData.hpp"
#include "frame/dialogs/oPauseBtn.hpp"

void oDrpMainPhoto::onCreate() { track_back_key = true; }

bool oDrpMainPhoto::pointOver(float px, float py) const {
  const Globals& gl = g();
  // The right and bottom edges are outside: with view_x 0 and display_w 100, x 99 counts and 100
  // doesn't.
  if (px < gl.view_x || px >= gl.view_x + gl.display_w || py < gl.view_y ||
      py >= gl.view_y + gl.display_h)
    return false;
  const oPauseBtn* pause = game().first<oPauseBtn>();
  return !(pause && pause->mt_enable && pause->pointOver(px, py));
}

void oDrpMainPhoto::onDraw() {
  const oDrpData* data = game().first<oDrpData>();
  if (!data) return;
  game().graphics().drawSprite(data->spLevelBackground, 0, x, y, 1, 1, 0, engine::c_white,
                               image_alpha);
}
