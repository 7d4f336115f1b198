/*
 * Marks the button as pressed, sets the controller's go-on alarm to 1 and reports the tap; without
 * a controller only the mark is made.
 */
#include "levels/prize/oDrpPrizeNextBtn.hpp"

#include "frame/analytics/send_event.hpp"
#include "levels/prize/oDrpPrizeController.hpp"

void oDrpPrizeNextBtn::onCreate() {
  oButtonParrent::onCreate();
  image_xscale = image_yscale = kScale;
}

void oDrpPrizeNextBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  pressed = true;
  Game& game = this->game();
  oDrpPrizeController* screen = game.first<oDrpPrizeController>();
  if (!screen) return;
  screen->alarm[oDrpPrizeController::kGoOnAlarm] = 1;
  send_event(game, screen->eventArg1(), "17_prize_wndw+tap_play",
             screen->getPrize || screen->watchReward, g().run_count);
}
