/*
 * Loads the hearts skeleton, advances it every step and draws it only while its sprite exists.
 */
#include "levels/menu/oMenuHeartsAnimation.hpp"

void oMenuHeartsAnimation::onCreate() {
  sprite_index = look_.load(game(), kMenuHeartsFile, kMenuHeartsCache);
  look_.playFirst();
}

void oMenuHeartsAnimation::onStep() { look_.update(); }

void oMenuHeartsAnimation::onDraw() {
  if (game().sprites().exists(sprite_index)) look_.draw(game(), *this);
}
