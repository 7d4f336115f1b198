#pragma once
// The parental panel's sound switch; turning sound off turns the music off too.
#include "gates/parental/pc_button.hpp"

class oPcSoundBtn : public PcButton {
public:
  const char* objectName() const override { return "oPcSoundBtn"; }

  void showState();

  void onCreate() override;
  void onUserEvent(int n) override;
};
