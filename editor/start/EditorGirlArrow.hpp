#pragma once
// The start-girl tab's arrows. A press (a standard button press, acting on the press itself)
// steps to the next or the previous preset and gives the selected level that preset's start
// look; at an end it does nothing. The next arrow draws its picture mirrored.
#include "frame/widgets/oButtonParrent.hpp"

class EditorGirlArrow : public oButtonParrent {
public:
  const char* objectName() const override { return "EditorGirlArrow"; }
  void onCreate() override;
  void onPress() override;
  void onDraw() override;

protected:
  // +1 for the next preset, -1 for the previous one.
  virtual int direction() const = 0;
};
