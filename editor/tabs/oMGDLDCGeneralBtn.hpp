#pragma once
// The "general" tab: the selected level's name, phrase, background, clothe order and style
// tags.
#include "editor/tabs/EditorTabButton.hpp"

class oMGDLDCGeneralBtn : public EditorTabButton {
public:
  const char* objectName() const override { return "oMGDLDCGeneralBtn"; }
  void onCreate() override;

protected:
  void makeWidgets() override;
  void show() override;
  void hide() override;
};
