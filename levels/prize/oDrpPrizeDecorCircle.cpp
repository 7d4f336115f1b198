/*
 * Plays the glow's animations and decides, as each one ends, what follows it.
 */
#include "levels/prize/oDrpPrizeDecorCircle.hpp"

void oDrpPrizeDecorCircle::onCreate() {
  loadLook("animation/krug.json", "spMgDrpMainPrizeDecorCircleAnimation", "idle_ws");
  alarm[0] = 1;
}

void oDrpPrizeDecorCircle::onAlarm(int index) {
  // Waiting a frame gives the creator time to fill in the skin; an empty one is not applied.
  if (index == 0 && !skin.empty()) setSkin(skin);
}

void oDrpPrizeDecorCircle::animationEnded(std::string_view name) {
  if (name == "tap_1" || name == "tap_2") destroy();
  else if (name == "open") fnSetAnimation("final");
  else if (name == "final") fnSetAnimation("final_idle");
}
