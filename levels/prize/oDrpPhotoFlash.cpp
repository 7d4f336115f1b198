/*
 * Fades a white rectangle over the view with one alarm that sets itself again after each step.
 */
#include "levels/prize/oDrpPhotoFlash.hpp"

#include <algorithm>

namespace {
constexpr int kStepPercent = 4;
constexpr int kStepFrames = 2;
}  // namespace

void oDrpPhotoFlash::onAlarm(int index) {
  if (index != 0) return;
  if (!rose_) {
    rose_ = true;
    alphaPercent += kStepPercent;
  } else {
    alphaPercent -= kStepPercent;
    // The step up leaves 104, so the 26th step down reaches 0 and ends the flash.
    if (alphaPercent <= 0) {
      destroy();
      return;
    }
  }
  alarm[0] = kStepFrames;
}

void oDrpPhotoFlash::onDraw() {
  const Globals& g = this->g();
  game().graphics().drawRect(g.view_x, g.view_y, g.view_x + g.display_w, g.view_y + g.display_h,
                             engine::c_white, std::min(1.0f, opacity()));
}
