#pragma once
// The general tab's name field: the selected level's `name`.
#include "editor/general/EditorTextField.hpp"

class oMGDLDCName : public EditorTextField {
public:
  const char* objectName() const override { return "oMGDLDCName"; }
  std::string& recordText(LevelRecord& record) const override { return record.name; }
  const char* label() const override { return "NAME:"; }
  float labelOffset() const override { return 30; }
};
