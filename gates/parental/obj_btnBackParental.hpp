#pragma once
// The home button of the parental panel, the prize screen and the level-data editor: back to the
// main menu. The back key works it at once, except in the editor, where it does nothing.
#include "frame/widgets/oButtonParrent.hpp"

class obj_btnBackParental : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_btnBackParental"; }

  static constexpr int kDepth = -100;

  void onCreate() override;
  void onUserEvent(int n) override;
  void onBackKey() override;
};
