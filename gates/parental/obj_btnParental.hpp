#pragma once
// The main menu's parental button: opens the parental gate; the right answer leads to the
// parental panel.
#include "frame/widgets/oButtonParrent.hpp"

class obj_btnParental : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_btnParental"; }

  static constexpr float kScale = 0.5f;
  static constexpr int kGoToPanelEvent = 14;

  // At (view_x + 70, view_y + 45), whatever the creator gave.
  void onCreate() override;
  void onUserEvent(int n) override;
};
