/*
 * Records the instance's offset from the pointer at the press and reapplies it each step, so the
 * grabbed spot stays under the finger.
 */
#include "frame/touch/obj_drag.hpp"

void obj_drag::onPress() {
  dragging = true;
  dragOffsetX = x - mt_mouse_x;
  dragOffsetY = y - mt_mouse_y;
}

void obj_drag::onReleaseAnywhere() { dragging = false; }

void obj_drag::onStep() {
  if (!dragging) return;
  x = mt_mouse_x + dragOffsetX;
  y = mt_mouse_y + dragOffsetY;
}
