#pragma once
// The exit dialog's OK button: ends the application.
#include "frame/dialogs/dialog_button.hpp"

class oDlgExitOkBtn : public DialogButton {
public:
  const char* objectName() const override { return "oDlgExitOkBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
