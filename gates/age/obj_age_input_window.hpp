#pragma once
// The age-gate window: a white full-screen layer with the prompt, the year field, the confirm
// button and the privacy link. A press on the year field opens the birth-year wheel; confirming
// with a year hands the age to the ad mediation, reports it and goes back to the main menu. There
// is no way out without a year: the back key does nothing here.
#include <string>

#include "frame/texts/_text_to_sprite.hpp"
#include "frame/touch/mtObj.hpp"

class obj_age_input_window : public mtObj {
public:
  const char* objectName() const override { return "obj_age_input_window"; }

  // Where the room places it: the middle of the reference area.
  static constexpr float kX = 287, kY = 512;
  static constexpr int kDepth = -1;
  // The white layer's scale: it covers every camera the screen fitting can make.
  static constexpr float kLayerScale = 900;
  // The least room between the prompt's letters and the year field's top line.
  static constexpr float kPromptGap = 24;

  bool start = true;
  int age = 0;
  bool press = false;
  float blink_c = 0;
  float wind_x_size = 150, wind_y_size = 100;
  TextSprite text_str;
  // Where the prompt is centred: 180 above the window's centre, or higher when a long prompt
  // would reach down to the year field's frame.
  float promptY = 0;

  engine::InstanceId confirm = engine::noone;
  engine::InstanceId link = engine::noone;
  engine::InstanceId wheel = engine::noone;

  // Text n (0 prompt, 1 confirm, 2 link) in the language current_mod.
  std::string get_age_loc_text1(int n) const;
  // The current calendar year.
  int currentYear() const;

  void onCreate() override;
  void onDestroy() override;
  void onPress() override;
  void onReleaseAnywhere() override { press = false; }
  void onDraw() override;

  // The confirm button's action.
  void confirmAction();

private:
  void openWheel();
};
