#pragma once
// The "girlFinish" tab button. It takes part in the tab protocol; its tab has no widgets yet
// (the finish look's required categories), so showing and hiding it changes nothing else.
#include "editor/tabs/EditorTabButton.hpp"

class oMGDLDCGirlFinishBtn : public EditorTabButton {
public:
  const char* objectName() const override { return "oMGDLDCGirlFinishBtn"; }
  void onCreate() override {
    EditorTabButton::onCreate();
    text = "girlFinish";
  }
};
