#pragma once
// The vertical scroll view: items move on y. Never locked by the press lock.
#include "frame/widgets/scroll_view.hpp"

class oScrollVertical : public ScrollView {
public:
  oScrollVertical() : ScrollView(true) {}
  const char* objectName() const override { return "oScrollVertical"; }

  float& y_dif = dif_;
  float& mdy = md_;
  float& first_scroll_object_pressed_y = firstPressed_;
};
