#pragma once
// The age gate's confirm button. Its press animation replaces the base button's: the button
// shrinks to 95 % and grows back over nine frames, with every other button untouchable
// meanwhile, and acts on the ninth (its user event 15). A press during the animation is ignored.
#include "frame/texts/_text_to_sprite.hpp"
#include "frame/widgets/oButtonParrent.hpp"

class obj_age_input_confirm : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_age_input_confirm"; }

  static constexpr int kConfirmEvent = 15;

  // The label, given by the window.
  TextSprite text;
  // Press progress in whole tenths: 0 idle, 1 at the press, 10 at the action.
  int btn_pos = 0;
  static constexpr int btn_delta_pos = 1;
  float btn_start_scale = 1, btn_end_scale = 0.95f;
  bool btn_frozen = false;
  // The window it confirms.
  engine::InstanceId window = engine::noone;

  void onCreate() override;
  void onDestroy() override;
  void onPress() override;
  void onReleaseOver() override {}
  void onReleaseAnywhere() override {}
  void onStep() override;
  void onUserEvent(int n) override;
  void onDraw() override;

private:
  // Every other button (every other instance of a child of the button base).
  void setOtherButtonsEnabled(bool enabled);
};
