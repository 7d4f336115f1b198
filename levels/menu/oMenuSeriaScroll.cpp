/*
 * Turns a press and release on the scroll into taps on its items, remembering the pressed item by
 * id in between.
 */
#include "levels/menu/oMenuSeriaScroll.hpp"

#include <cmath>

#include "levels/menu/oMenuSeriaBtn.hpp"
#include "levels/menu/oMenuSeriaNextLevelBtn.hpp"

void oMenuSeriaScroll::forwardPress() {
  Game& gm = game();
  pressY = mt_mouse_y;
  pressed_scroll_object = engine::noone;
  // Play buttons are tried before tiles, so where the two overlap the button wins.
  gm.forEach<oMenuSeriaNextLevelBtn>([&](oMenuSeriaNextLevelBtn& b) {
    if (!pressed_scroll_object.valid() && b.mt_enable && b.pointOver(mt_mouse_x, mt_mouse_y))
      pressed_scroll_object = b.id();
  });
  if (pressed_scroll_object.valid()) return;
  oMenuSeriaBtn* tile = nullptr;
  gm.forEach<oMenuSeriaBtn>([&](oMenuSeriaBtn& t) {
    if (!tile && t.mt_enable && t.pointOver(mt_mouse_x, mt_mouse_y)) tile = &t;
  });
  if (!tile) return;
  pressed_scroll_object = tile->id();
  tile->onPress();
}

void oMenuSeriaScroll::onReleaseAnywhere() {
  if (!firstItem()) return;
  md_ = 0;
  down = 0;
  scrolled = false;
  Game& gm = game();
  const engine::InstanceId item = pressed_scroll_object;
  // Cleared before the item acts, so no later release can reach it again.
  pressed_scroll_object = engine::noone;
  auto* target = gm.get<mtObj>(item);
  if (!target) return;
  if (target->pointOver(mt_mouse_x, mt_mouse_y)) {
    // The item moves with the drag and can still be under the finger, so distance decides too:
    // pressed at 400, a release at 409 taps and one at 410 does not.
    if (std::fabs(pressY - mt_mouse_y) < kTapDistance) {
      if (auto* tile = dynamic_cast<oMenuSeriaBtn*>(target)) {
        tile->event_user(oMenuSeriaBtn::kTapEvent);
      } else if (auto* play = dynamic_cast<oMenuSeriaNextLevelBtn*>(target)) {
        play->tapFromScroll();
        // tapFromScroll has already released the button; going on would release it twice.
        return;
      }
      if (!target->alive()) return;
    }
    target->onReleaseOver();
  } else {
    target->onReleaseAnywhere();
  }
}
