#pragma once
// A touchable that follows the finger that pressed it until that finger lifts.
#include "frame/touch/mtObj.hpp"

class obj_drag : public mtObj {
public:
  const char* objectName() const override { return "obj_drag"; }
  bool dragging = false;
  float dragOffsetX = 0, dragOffsetY = 0;

  void onPress() override;
  void onReleaseAnywhere() override;
  void onStep() override;
};
