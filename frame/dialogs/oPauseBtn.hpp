#pragma once
// The dress-up screen's pause button: its action and the back key open the pause dialog.
#include "frame/widgets/oButtonParrent.hpp"

class oPauseBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oPauseBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
  // The back key runs the action at once, without the press animation.
  void onBackKey() override { event_user(kActionEvent); }
};
