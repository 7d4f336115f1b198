#pragma once
// OK or Cancel of the birth-year wheel: only its label is drawn, in blue; its touch area is the
// mask spr_age_ok_mask. Untouchable for its first five frames; a press acts at once (no press
// animation) by running the wheel's user event of its type.
#include "frame/texts/_text_to_sprite.hpp"
#include "frame/touch/mtObj.hpp"

class obj_age_input_btn : public mtObj {
public:
  const char* objectName() const override { return "obj_age_input_btn"; }

  static constexpr int kCancel = 0, kOk = 1;
  static constexpr int kWakeAlarm = 0, kWakeFrames = 5;
  // RGB 70, 179, 243.
  static constexpr engine::Colour kLabelColour = 15971142;
  // The width a label may take: from its point (130 units out from the wheel's centre) to 15 units
  // short of the centre.
  static constexpr float kLabelRoom = 115;

  int type = kCancel;
  TextSprite text;
  // The scale the label is drawn at besides the button's own (set by the wheel: both labels of
  // the row share the one that keeps the longer within its half).
  float labelFit = 1;
  bool md = false;
  engine::InstanceId wheel = engine::noone;

  void onCreate() override;
  void onDestroy() override { text.reset(); }
  void onAlarm(int index) override;
  void onPress() override;
  void onReleaseAnywhere() override { md = false; }
  void onDraw() override;
};
