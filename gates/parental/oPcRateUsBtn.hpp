#pragma once
// The parental panel's button to rate the game in the store.
#include "gates/parental/pc_button.hpp"

class oPcRateUsBtn : public PcButton {
public:
  const char* objectName() const override { return "oPcRateUsBtn"; }

  void onCreate() override;
  void onUserEvent(int n) override;
};
