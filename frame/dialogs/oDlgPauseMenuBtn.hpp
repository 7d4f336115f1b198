#pragma once
// The pause dialog's menu button: reports "menu" and goes to the main menu.
#include "frame/dialogs/dialog_button.hpp"

class oDlgPauseMenuBtn : public DialogButton {
public:
  const char* objectName() const override { return "oDlgPauseMenuBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
