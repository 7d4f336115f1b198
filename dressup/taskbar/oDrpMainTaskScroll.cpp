/*
 * Fits the general sideways scroller to the category icons. A press remembers the icon under the
 * finger, and the release decides whether the touch was a tap on it. Running into an end limit
 * forgets the icon, so such a drag cannot finish as a tap.
 */
#include "dressup/taskbar/oDrpMainTaskScroll.hpp"

#include <cmath>

#include "dressup/taskbar/oDrpMainTaskBarNew.hpp"
#include "dressup/taskbar/oDrpMainTaskNew.hpp"

void oDrpMainTaskScroll::onCreate() {
  oScrollHorizontal::onCreate();
  scroll_objects = engine::objectType<oDrpMainTaskNew>();
}

bool oDrpMainTaskScroll::barExists() const { return game().exists<oDrpMainTaskBarNew>(); }

void oDrpMainTaskScroll::onStep() {
  if (barExists()) oScrollHorizontal::onStep();
}

void oDrpMainTaskScroll::onPress() {
  if (!barExists()) return;
  pressX = mt_mouse_x;
  oScrollHorizontal::onPress();
}

void oDrpMainTaskScroll::forwardPress() {
  // The icon under the finger is remembered, not pressed.
  pressed_scroll_object = engine::noone;
  scroll_objects.forEach(game(), [&](engine::Instance& i) {
    auto* icon = dynamic_cast<mtObj*>(&i);
    // The first enabled icon under the finger wins; later ones are passed over.
    if (pressed_scroll_object.valid() || !icon || !icon->mt_enable) return;
    if (icon->pointOver(mt_mouse_x, mt_mouse_y)) pressed_scroll_object = icon->id();
  });
}

void oDrpMainTaskScroll::onReleaseAnywhere() {
  if (!barExists() || !firstItem()) return;
  mdx = 0;
  down = 0;
  scrolled = false;
  auto* icon = game().get<oDrpMainTaskNew>(pressed_scroll_object);
  pressed_scroll_object = engine::noone;
  if (!icon) return;
  if (icon->mt_enable && icon->pointOver(mt_mouse_x, mt_mouse_y)) {
    // Pressed at x 200, a release at 209 is a tap and one at 210 is not.
    if (std::fabs(mt_mouse_x - pressX) < kTapSlack) icon->event_user(oDrpMainTaskNew::kTapEvent);
    // The tap runs other code, so the icon is checked again before it is used.
    if (icon->alive()) icon->onReleaseOver();
  } else {
    icon->onReleaseAnywhere();
  }
}

bool oDrpMainTaskScroll::limitStops() {
  const auto* bar = game().first<oDrpMainTaskBarNew>();
  engine::Instance* first = firstItem();
  engine::Instance* last = lastItem();
  if (!bar || !first || !last) return false;
  // Each end stops movement in its own direction only, so the strip can still be dragged back from
  // a limit.
  const bool stop = (x_dif > 0 && first->x > bar->leftBorder + kEndSlack) ||
                    (x_dif < 0 && last->x < bar->rightBorder - kEndSlack);
  if (stop) {
    // The drag and any fling end here, and the touch is no tap any more.
    down = 0;
    drag = 0;
    avg_spd = 0;
    mdx = 0;
    scroll_speed.clear();
    pressed_scroll_object = engine::noone;
  }
  return stop;
}

void oDrpMainTaskScroll::fnChangeScrollObjectPosition(float offset) {
  // A movement of 10 shifts the icons by 7.
  oScrollHorizontal::fnChangeScrollObjectPosition(kFollow * offset);
}
