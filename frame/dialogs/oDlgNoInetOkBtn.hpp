#pragma once
// OK of the no-internet and no-reward dialogs: closes every open one of both.
#include "frame/dialogs/dialog_button.hpp"

class oDlgNoInetOkBtn : public DialogButton {
public:
  const char* objectName() const override { return "oDlgNoInetOkBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
