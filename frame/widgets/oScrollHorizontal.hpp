#pragma once
// The horizontal scroll view: the vertical one's twin on x. The press lock does disable it.
#include "frame/widgets/scroll_view.hpp"

class oScrollHorizontal : public ScrollView {
public:
  oScrollHorizontal() : ScrollView(false) {}
  const char* objectName() const override { return "oScrollHorizontal"; }

  float& x_dif = dif_;
  float& mdx = md_;
  float& first_scroll_object_pressed_x = firstPressed_;
};
