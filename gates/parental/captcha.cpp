/*
 * Creates the gate, then sets its target, event and callback, since obj_captcha::onCreate resets
 * those fields to empty values.
 */
#include "gates/parental/captcha.hpp"

#include "frame/core/game.hpp"
#include "gates/parental/obj_captcha.hpp"

void captcha(Game& game, engine::InstanceId target, int event, std::function<void()> callback) {
  obj_captcha& gate = game.create<obj_captcha>(0, 0, obj_captcha::kDepth);
  gate.obj = target;
  gate.ev = event;
  gate.fnRightAnswer = std::move(callback);
}
