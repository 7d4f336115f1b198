#pragma once
// The "girlFinish" tab: 18 toggles, one per field of the selected level's task look, marking the
// categories the level asks the player to dress (clothes left, face, make-up and hair in the
// middle, accessories right).
#include "editor/tabs/EditorTabButton.hpp"

class oMGDLDCGirlFinishBtn : public EditorTabButton {
public:
  const char* objectName() const override { return "oMGDLDCGirlFinishBtn"; }
  void onCreate() override;

protected:
  void show() override;
};
