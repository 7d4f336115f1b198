#pragma once
// The start-girl tab's next arrow (its picture mirrored).
#include "editor/start/EditorGirlArrow.hpp"

class oMGDLDCNextGirl : public EditorGirlArrow {
public:
  const char* objectName() const override { return "oMGDLDCNextGirl"; }

protected:
  int direction() const override { return 1; }
};
