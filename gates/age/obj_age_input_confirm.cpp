/*
 * Runs a press as a short animation and only then confirms. onPress starts the progress and locks
 * the other buttons. onStep drives the scale, unlocks them at the end and raises the event that
 * calls the window.
 */
#include "gates/age/obj_age_input_confirm.hpp"

#include <algorithm>
#include <cmath>

#include "gates/age/age_pictures.hpp"
#include "gates/age/obj_age_input_window.hpp"

void obj_age_input_confirm::onCreate() { sprite_index = agePicture(game(), "spr_age_button"); }

void obj_age_input_confirm::onDestroy() {
  // Covers a button destroyed in mid-animation, which would otherwise leave the others locked.
  setOtherButtonsEnabled(true);
  text.reset();
}

void obj_age_input_confirm::setOtherButtonsEnabled(bool enabled) {
  game().forEach<oButtonParrent>([&](oButtonParrent& b) {
    if (&b != this) b.mt_enable = enabled;
  });
}

void obj_age_input_confirm::onPress() {
  if (btn_frozen) return;
  btn_pos = btn_delta_pos;
  btn_start_scale = image_xscale;
  btn_end_scale = 0.95f * image_xscale;
  btn_frozen = true;
  setOtherButtonsEnabled(false);
}

void obj_age_input_confirm::onStep() {
  if (btn_pos == 0) return;
  btn_pos = std::min(btn_pos + btn_delta_pos, 10);
  // p falls to 0 at position 5 and rises back to 1: position 2 gives 0.6, a scale of 0.98 when
  // starting from 1.
  const float p = std::abs(2 * (btn_pos / 10.0f) - 1);
  image_xscale = image_yscale = btn_end_scale + (btn_start_scale - btn_end_scale) * p;
  if (btn_pos < 10) return;
  btn_pos = 0;
  setOtherButtonsEnabled(true);
  btn_frozen = false;
  // Comes last because confirming may destroy the window and this button with it.
  event_user(kConfirmEvent);
}

void obj_age_input_confirm::onUserEvent(int n) {
  if (n != kConfirmEvent) return;
  if (auto* w = game().get<obj_age_input_window>(window)) w->confirmAction();
}

void obj_age_input_confirm::onDraw() {
  engine::Graphics& gfx = game().graphics();
  gfx.drawSprite(sprite_index, 0, x, y, image_xscale, image_yscale);
  gfx.drawSprite(text.id(), 0, x, y, image_xscale, image_yscale, 0, engine::c_black, 1);
}
