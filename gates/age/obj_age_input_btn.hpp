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

  int type = kCancel;
  TextSprite text;
  bool md = false;
  engine::InstanceId wheel = engine::noone;

  void onCreate() override;
  void onDestroy() override { text.reset(); }
  void onAlarm(int index) override;
  void onPress() override;
  void onReleaseAnywhere() override { md = false; }
  void onDraw() override;
};
