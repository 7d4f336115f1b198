/*
 * Takes the walk one category back and has the rest of the screen follow. The action lowers the
 * index, then raises the walk's category event and its arrow state event, and finally sets the
 * category bar scrolling to the new place.
 */
#include "dressup/taskbar/oDrpMainPrevTask.hpp"

#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/screen/visit_event.hpp"
#include "dressup/taskbar/arrow_height.hpp"
#include "dressup/taskbar/oDrpMainTaskBarNew.hpp"
#include "frame/sprites/loadSprite.hpp"

void oDrpMainPrevTask::onCreate() {
  oButtonParrent::onCreate();
  clickable = true;
  spArrow = loadSprite(game(), "sprites/miniGames/dressup/main/arrowPrev.png", "spMainArrowPrev");
  sprite_index = spArrow;
}

void oDrpMainPrevTask::onAlarm(int index) {
  oButtonParrent::onAlarm(index);
  if (index != 0) return;
  if (auto height = arrowHeight(game())) y = *height;
}

void oDrpMainPrevTask::onPress() {
  // Presses reach the parent only while the walk allows a step back.
  if (clickable) oButtonParrent::onPress();
}

void oDrpMainPrevTask::onUserEvent(int n) {
  if (n == kActionEvent) action();
}

void oDrpMainPrevTask::action() {
  Game& game = this->game();
  if (game.exists<oDrpMainPhotoController>() || !clickable) return;
  oDrpMainThingsController* walk = game.first<oDrpMainThingsController>();
  if (!walk) return;
  // There is no lower bound here: the walk's arrow state makes this arrow unclickable at index 0,
  // and runs in the same build that creates it.
  walk->currentCategoryIndex -= 1;
  walk->event_user(oDrpMainThingsController::kCategoryChangedEvent);
  // Reads the lowered index, so a step from 1 to 0 hides this arrow.
  walk->event_user(oDrpMainThingsController::kArrowStateEvent);
  game.forEach<oDrpMainTaskBarNew>(
      [](oDrpMainTaskBarNew& bar) { bar.alarm[oDrpMainTaskBarNew::kRecentreAlarm] = 1; });
  sendVisitEvent(game, "-1_tap_back");
}
