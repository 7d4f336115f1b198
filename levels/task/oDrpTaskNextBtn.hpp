#pragma once
// The task screen's skip button: its action starts the white fade to the dress-up screen at once.
#include "frame/widgets/oButtonParrent.hpp"

inline constexpr const char* kTaskNextBtnFile = "sprites/miniGames/dressup/task/nextBtn.png";

class oDrpTaskNextBtn : public oButtonParrent {
 public:
  const char* objectName() const override { return "oDrpTaskNextBtn"; }
  // Tapped at least once.
  bool pressed = false;
  void onCreate() override;
  void onUserEvent(int n) override;
};
