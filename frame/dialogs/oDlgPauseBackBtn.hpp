#pragma once
// The pause dialog's back button: reports "return" and closes the dialog.
#include "frame/dialogs/dialog_button.hpp"

class oDlgPauseBackBtn : public DialogButton {
public:
  const char* objectName() const override { return "oDlgPauseBackBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
