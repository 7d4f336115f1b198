/*
 * Derives the arrows' height from the things bar: a top edge at 1100 gives 875.
 */
#include "dressup/taskbar/arrow_height.hpp"

#include "dressup/thingsbar/oDrpMainThingBar.hpp"

std::optional<float> arrowHeight(Game& game) {
  const oDrpMainThingBar* bar = game.first<oDrpMainThingBar>();
  if (!bar) return std::nullopt;
  return bar->topBorder - 225;
}
