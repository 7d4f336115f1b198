#pragma once
// The main menu's collection button: opens the collection window at the room centre.
#include "frame/widgets/oButtonParrent.hpp"

class oMenuDrpCollectionBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oMenuDrpCollectionBtn"; }
  static constexpr int kWindowDepth = -90;
  void onCreate() override;
  void onUserEvent(int n) override;
};
