#pragma once
// Stand-in until the real one lands: the main menu's collection button, its picture only; it opens
// nothing yet.
#include "frame/widgets/oButtonParrent.hpp"

class oMenuDrpCollectionBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oMenuDrpCollectionBtn"; }
  static constexpr float kScale = 0.5f;
  void onCreate() override;
};
