#pragma once
// The birth-year wheel of the age gate: a modal layer with a wheel of years that is dragged,
// flung or tapped and always comes to rest on a row, and its OK and Cancel buttons. Opened
// without a chosen year it starts on a "----" row between the ages 13 and 14 and refuses OK
// there; opened after a choice it starts on the chosen year. Its grey layer takes every press
// its buttons do not, so the window behind cannot be touched while it is open.
#include <string>

#include "frame/texts/_text_to_sprite.hpp"
#include "frame/touch/mtObj.hpp"
#include "gates/age/age_wheel.hpp"

class obj_age_input_list : public mtObj, public AgeWheel {
public:
  const char* objectName() const override { return "obj_age_input_list"; }

  static constexpr int kCancelEvent = 0, kOkEvent = 1;
  static constexpr float kLayerScale = 900;
  // The rows' grey (RGB 128, 128, 128).
  static constexpr engine::Colour kOtherRowColour = 8421504;

  // Half width and half height of the wheel's window (a press counts up to 100 above and below
  // its centre, AgeWheel::press).
  float wind_x_size = 90, wind_y_size = 90;
  TextSprite text_year;
  // The window that opened it, and the two buttons.
  engine::InstanceId window = engine::noone;
  engine::InstanceId btnCancel = engine::noone, btnOk = engine::noone;

  // Text n (0 title, 1 OK, 2 Cancel) in the language current_mod.
  std::string get_age_loc_text2(int n) const;

  void onCreate() override;
  void onDestroy() override;
  void onPress() override;
  void onReleaseAnywhere() override;
  void onStep() override;
  // 0 Cancel, 1 OK.
  void onUserEvent(int n) override;
  void onDraw() override;
};
