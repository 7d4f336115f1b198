#pragma once
// One answer of the parental gate: a standard button offering a number; its action hands the
// number to the open gate, which judges it.
#include <string>

#include "frame/widgets/oButtonParrent.hpp"

class obj_capBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_capBtn"; }

  static constexpr float kScale = 0.8f;
  // The label's purple as the design sheet writes it (red 154, green 85, blue 192).
  static constexpr int kLabelRgb = 10114496;
  static constexpr float kLabelDy = 5;
  static constexpr float kLabelMargin = 14;

  int num = 0;
  std::string ind;

  void onCreate() override;
  void onDestroy() override;
  void onUserEvent(int n) override;
  void onDraw() override;
};
