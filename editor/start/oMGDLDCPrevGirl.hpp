/*
 * Makes the shared arrow step back by one preset.
 */
#pragma once
// The start-girl tab's previous arrow.
#include "editor/start/EditorGirlArrow.hpp"

class oMGDLDCPrevGirl : public EditorGirlArrow {
public:
  const char* objectName() const override { return "oMGDLDCPrevGirl"; }

protected:
  int direction() const override { return -1; }
};
