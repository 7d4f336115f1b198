#include "dressup/screen/oDrpMainController.hpp"

#include "dressup/level/oDrpData.hpp"

void oDrpMainController::onCreate() {
  // The screen left last is this one: a restart from the pause dialog. The level object sets
  // the same level up again on the next frame, every choice cleared.
  if (g().room_pre == game().room())
    if (oDrpData* data = game().first<oDrpData>()) data->alarm[0] = 1;
}
