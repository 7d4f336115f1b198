/*
 * Chains the animations: each tap and the opening lead into an idle of their own, the opening by
 * way of "final".
 */
#include "levels/prize/oDrpPrizeDecorLenta.hpp"

void oDrpPrizeDecorLenta::onCreate() {
  loadLook("animation/lenta.json", "spMgDrpMainPrizeDecorLentaAnimation", "idle_ws");
}

void oDrpPrizeDecorLenta::animationEnded(std::string_view name) {
  if (name == "tap_1") fnSetAnimation("idle1");
  else if (name == "tap_2") fnSetAnimation("idle2");
  else if (name == "open") fnSetAnimation("final");
  else if (name == "final") fnSetAnimation("final_idle");
}
