/*
 * Runs the wheel's user event numbered by type, once per hold: md blocks repeats until the
 * release.
 */
#include "gates/age/obj_age_input_btn.hpp"

#include "gates/age/age_pictures.hpp"

void obj_age_input_btn::onCreate() {
  mask_index = agePicture(game(), "spr_age_ok_mask");
  mt_enable = false;
  alarm[kWakeAlarm] = kWakeFrames;
}

void obj_age_input_btn::onAlarm(int index) {
  if (index == kWakeAlarm) mt_enable = true;
}

void obj_age_input_btn::onPress() {
  if (md) return;
  md = true;
  if (engine::Instance* w = game().find(wheel)) w->event_user(type);
}

void obj_age_input_btn::onDraw() {
  // Type 0 draws 45 units left of x, type 1 45 units right.
  game().graphics().drawSprite(text.id(), 0, x - 45 + 90 * type, y - 2, image_xscale * labelFit,
                               image_yscale * labelFit, 0, kLabelColour, 1);
}
