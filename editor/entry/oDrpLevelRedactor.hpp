#pragma once
// The level-data editor's button on the main menu (desktop build only): when its press animation
// ends it cross-fades into the editor room, purging the pictures loaded at run time.
#include "frame/widgets/oButtonParrent.hpp"

class oDrpLevelRedactor : public oButtonParrent {
public:
  const char* objectName() const override { return "oDrpLevelRedactor"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
