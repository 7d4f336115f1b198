#pragma once
// The prize screen's next button: on to the next level. Its picture is given by the screen.
#include "frame/widgets/oButtonParrent.hpp"

class oDrpPrizeNextBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oDrpPrizeNextBtn"; }

  static constexpr float kScale = 0.8f;

  // The button was tapped (the screen's exit event reads it).
  bool pressed = false;

  void onCreate() override;
  void onUserEvent(int n) override;
};
