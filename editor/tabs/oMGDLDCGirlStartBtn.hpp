#pragma once
// The "girlStart" tab button. It takes part in the tab protocol; its tab has no widgets yet
// (the start girl's six presets), so showing and hiding it changes nothing else.
#include "editor/tabs/EditorTabButton.hpp"

class oMGDLDCGirlStartBtn : public EditorTabButton {
public:
  const char* objectName() const override { return "oMGDLDCGirlStartBtn"; }
  void onCreate() override {
    EditorTabButton::onCreate();
    text = "girlStart";
  }
};
