#pragma once
// The general tab's clothe-order cycler: each press (a click, no shrinking) moves the selected
// level's clothe order on, normal -> winter -> summer -> normal, from the value it showed.
#include <string>

#include "frame/widgets/oButtonParrent.hpp"

class oMGDLDCClotheOrder : public oButtonParrent {
public:
  const char* objectName() const override { return "oMGDLDCClotheOrder"; }

  int clotheOrder = 0;
  // Counts the presses on from the shown value; its remainder by 3 is the value.
  int pressedNumber = 0;
  std::string text;

  // "normal", "winter", "summer"; empty for a value outside 0..2.
  static std::string clotheOrderName(int clotheOrder);

  void onCreate() override;
  void onStep() override;
  void onPress() override;
  void onDraw() override;
};
