/*
 * Arms the controller's fade timer on the button's action instead of fading itself. Without a
 * controller in the room, a tap only sets the pressed mark.
 */
#include "levels/task/oDrpTaskNextBtn.hpp"

#include "frame/sprites/loadSprite.hpp"
#include "levels/task/oDrpTaskController.hpp"

void oDrpTaskNextBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), kTaskNextBtnFile, "spDressupTaskNextBtn");
}

void oDrpTaskNextBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  pressed = true;
  if (oDrpTaskController* controller = game().first<oDrpTaskController>())
    controller->alarm[oDrpTaskController::kFadeAlarm] = 1;
}
