#include "levels/prize/oDrpPrizeDecorCircle.hpp"

void oDrpPrizeDecorCircle::onCreate() {
  look_.load(game(), "sprites/miniGames/dressup/prize/animation/krug.json",
             "spMgDrpMainPrizeDecorCircleAnimation");
  look_.play("idle_ws");
  alarm[0] = 1;
}

void oDrpPrizeDecorCircle::onAlarm(int index) {
  if (index == 0 && !skin.empty()) look_.setSkin(skin);
}

void oDrpPrizeDecorCircle::onStep() {
  const std::string ended = look_.update();
  if (ended == "tap_1" || ended == "tap_2") destroy();
  else if (ended == "open") look_.play("final");
  else if (ended == "final") look_.play("final_idle");
}
