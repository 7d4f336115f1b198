#pragma once
// A close cross that runs user event `ev` of `obj` (set by its creator).
#include "frame/widgets/oButtonParrent.hpp"

class obj_btn_close : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_btn_close"; }
  engine::InstanceId obj = engine::noone;
  int ev = 0;
  void onCreate() override;
  void onUserEvent(int n) override;
};
