#include "levels/prize/oDrpPrizeDecorLenta.hpp"

void oDrpPrizeDecorLenta::onCreate() {
  look_.load(game(), "sprites/miniGames/dressup/prize/animation/lenta.json",
             "spMgDrpMainPrizeDecorLentaAnimation");
  look_.play("idle_ws");
}

void oDrpPrizeDecorLenta::onStep() {
  const std::string ended = look_.update();
  if (ended == "tap_1") look_.play("idle1");
  else if (ended == "tap_2") look_.play("idle2");
  else if (ended == "open") look_.play("final");
  else if (ended == "final") look_.play("final_idle");
}
