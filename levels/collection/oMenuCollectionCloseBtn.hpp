#pragma once
// The collection window's close cross.
#include "frame/widgets/oButtonParrent.hpp"

class oMenuCollectionCloseBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oMenuCollectionCloseBtn"; }
  // The window it closes.
  engine::InstanceId window = engine::noone;
  void onCreate() override;
  void onUserEvent(int n) override;
};
