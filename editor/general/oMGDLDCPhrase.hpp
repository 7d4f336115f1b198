#pragma once
// The general tab's phrase field: the selected level's `phrase`.
#include "editor/general/EditorTextField.hpp"

class oMGDLDCPhrase : public EditorTextField {
public:
  const char* objectName() const override { return "oMGDLDCPhrase"; }
  std::string& recordText(LevelRecord& record) const override { return record.phrase; }
  const char* label() const override { return "PHRASE:"; }
  float labelOffset() const override { return 40; }
  // Empty at creation, whatever is selected.
  void onCreate() override {
    EditorTextField::onCreate();
    text.clear();
  }
};
