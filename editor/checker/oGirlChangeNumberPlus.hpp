#pragma once
// The checker's plus: the value field's number up by one (second mouse button: by ten).
#include "editor/checker/EditorNumberStep.hpp"

class oGirlChangeNumberPlus : public EditorNumberStep {
public:
  const char* objectName() const override { return "oGirlChangeNumberPlus"; }

protected:
  int sign() const override { return 1; }
  const char* spriteName() const override { return "spr_editor_plus"; }
};
