/*
 * Drags and flings a list of items along one axis. A press anchors the pointer and is passed on to
 * an item; while it is held, onStep turns pointer travel into dif_ and records its size, and after
 * the release it turns those records into a fling speed. The limit test comes before any movement,
 * whether drag or fling.
 */
#include "frame/widgets/scroll_view.hpp"

#include <cmath>

#include "frame/touch/spEmty1.hpp"

void ScrollView::onCreate() {
  sprite_index = spEmty1(game());
  image_alpha = 0;
  // The starting side is worked out a frame later, so the creator can set scroll_objects first.
  alarm[0] = 1;
}

void ScrollView::setArea(float width, float height) {
  image_xscale = width;
  image_yscale = height;
}

float ScrollView::pointer() const {
  return vertical_ ? game().device_mouse_y(0) : game().device_mouse_x(0);
}

void ScrollView::onAlarm(int index) {
  if (index != 0) return;
  engine::Instance* first = firstItem();
  if (!first) return;
  const float middle = vertical_ ? g().view_y + g().display_h / 2
                                 : g().view_x + g().display_w / 2;
  start_scroll_side = axisOf(*first) < middle ? -1 : 1;
}

void ScrollView::onPress() {
  engine::Instance* first = firstItem();
  if (!first) return;
  if (md_ == 0) md_ = pointer();
  down = 1;
  scroll_speed.clear();
  forwardPress();
  // The list is read again because the forwarded press may have changed or destroyed its first
  // item.
  if ((first = firstItem())) firstPressed_ = axisOf(*first);
}

void ScrollView::forwardPress() {
  mtObj* target = nullptr;
  scroll_objects.forEach(game(), [&](engine::Instance& i) {
    if (target) return;
    auto* t = dynamic_cast<mtObj*>(&i);
    if (t && t->mt_enable && t->pointOver(mt_mouse_x, mt_mouse_y)) target = t;
  });
  if (!target) return;
  // Kept as an id, since the item may be gone by the release.
  pressed_scroll_object = target->id();
  target->onPress();
}

void ScrollView::onReleaseAnywhere() {
  if (!firstItem()) return;
  md_ = 0;
  down = 0;
  scrolled = false;
  auto* t = game().get<mtObj>(pressed_scroll_object);
  if (t && t->mt_enable && t->pointOver(mt_mouse_x, mt_mouse_y)) {
    t->onReleaseOver();
    // onReleaseOver may destroy the item, so it is checked before the second call.
    if (t->alive()) t->onReleaseAnywhere();
  }
  pressed_scroll_object = engine::noone;
}

// dif_ keeps its last value after the release, so this test stops a fling too. Only outward
// movement is blocked: with side -1, upperScrollLimit 0 and the first item at 5, dif_ 3 stops the
// step, while dif_ -3 is not stopped by that limit.
bool ScrollView::limitStops() {
  engine::Instance* first = firstItem();
  engine::Instance* last = lastItem();
  if (!first || !last) return false;
  const float f = axisOf(*first), l = axisOf(*last);
  if (start_scroll_side == -1)
    return (f > upperScrollLimit && dif_ > 0) || (l < lowerScrollLimit && dif_ < 0);
  if (start_scroll_side == 1)
    return (f < upperScrollLimit && dif_ < 0) || (l > lowerScrollLimit && dif_ > 0);
  return false;
}

void ScrollView::onStep() {
  engine::Instance* first = firstItem();
  if (!first) return;
  // Follow the primary pointer while held.
  if (down) {
    avg_spd = 0;
    drag = 1;
    const float p = pointer();
    dif_ = p - md_;
    md_ = p;
    scroll_speed.push_back(std::fabs(dif_));
    if (scroll_speed.size() > 10) scroll_speed.pop_front();
    if (std::fabs(axisOf(*first) - firstPressed_) > 10) scrolled = true;
  }
  // The limits stop the whole rest of the step.
  if (limitStops()) return;
  // Move, work out the fling, or fling.
  if (down) {
    fnChangeScrollObjectPosition(dif_);
  } else if (drag == 1) {
    drag = 0;
    float sum = 0;
    for (std::size_t k = 0; k + 1 < scroll_speed.size(); ++k) sum += scroll_speed[k];
    const float average =
        scroll_speed.empty() ? 0 : std::round(sum / static_cast<float>(scroll_speed.size()));
    if (average > 0) {
      if (dif_ > 0) avg_spd = std::min(average, dif_ / 1.5f);
      else if (dif_ < 0) avg_spd = dif_ / 3;
      else avg_spd = 0;
    }
    scroll_speed.clear();
  } else if (std::fabs(avg_spd) >= 1) {
    fnChangeScrollObjectPosition(avg_spd);
    // A fling at 2.5 moves 2.5, then 1.5, and ends at 0.5.
    avg_spd += avg_spd > 0 ? -1 : 1;
  }
}

void ScrollView::fnChangeScrollObjectPosition(float offset) {
  auto move = [&](engine::Instance& i) {
    if (vertical_) i.y += offset;
    else i.x += offset;
  };
  scroll_objects.forEach(game(), move);
  for (const engine::ObjectType& c : childs) c.forEach(game(), move);
}
