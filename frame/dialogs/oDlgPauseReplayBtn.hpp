#pragma once
// The pause dialog's replay button: reports "restart" and restarts the room.
#include "frame/dialogs/dialog_button.hpp"

class oDlgPauseReplayBtn : public DialogButton {
public:
  const char* objectName() const override { return "oDlgPauseReplayBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
