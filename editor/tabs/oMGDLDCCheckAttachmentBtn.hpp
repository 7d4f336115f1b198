#pragma once
// The "checkAttachment" tab button. It takes part in the tab protocol; its tab has no widgets yet
// (the model girl and her slot buttons), so showing and hiding it changes nothing else.
#include "editor/tabs/EditorTabButton.hpp"

class oMGDLDCCheckAttachmentBtn : public EditorTabButton {
public:
  const char* objectName() const override { return "oMGDLDCCheckAttachmentBtn"; }
  void onCreate() override {
    EditorTabButton::onCreate();
    text = "checkAttachment";
  }
  // Always shown, a level selected or not.
  bool needsLevel() const override { return false; }
};
