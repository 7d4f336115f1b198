#pragma once
// The checker's minus: the value field's number down by one (second mouse button: by ten).
#include "editor/checker/EditorNumberStep.hpp"

class oGirlChangeNumberMinus : public EditorNumberStep {
public:
  const char* objectName() const override { return "oGirlChangeNumberMinus"; }

protected:
  int sign() const override { return -1; }
  const char* spriteName() const override { return "spr_editor_minus"; }
};
