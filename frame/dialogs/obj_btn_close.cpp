/*
 * Passes its action on to the target as a user event; a target that no longer exists is skipped.
 */
#include "frame/dialogs/obj_btn_close.hpp"

#include "frame/dialogs/obj_screen_locker.hpp"
#include "frame/sprites/loadSprite.hpp"

void obj_btn_close::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/closeBtn.png", "spClotheBtn");
}

void obj_btn_close::onUserEvent(int n) {
  if (n != kActionEvent) return;
  // Reported first, as the target's event may close the captcha.
  reportCaptchaDismiss(game());
  if (engine::Instance* target = game().find(obj)) target->event_user(ev);
}
