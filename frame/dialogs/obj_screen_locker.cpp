/*
 * Covers the view with a dim rectangle that takes touches and passes a press on to its target.
 */
#include "frame/dialogs/obj_screen_locker.hpp"

#include <climits>

#include "frame/analytics/send_event.hpp"
#include "frame/touch/spEmty1.hpp"
#include "gates/parental/obj_captcha.hpp"
#include "levels/menu/oMenuController.hpp"

void reportCaptchaDismiss(Game& game) {
  // Closing anything else sends no report.
  if (!game.exists<obj_captcha>()) return;
  const char* source = game.exists<oMenuController>() ? "shop" : "undefined";
  send_event(game, source, "captcha", -1, game.globals.run_count);
}

void obj_screen_locker::onCreate() {
  Game& gm = game();
  x = gm.globals.view_x;
  y = gm.globals.view_y;
  sprite_index = spEmty1(gm);
  image_xscale = gm.globals.game_width + 500;
  image_yscale = gm.globals.game_height + 500;
  int front = INT_MAX;
  // A smaller depth is further in front: with the frontmost other instance at -1000 the locker
  // goes to -1010. With no other instance it keeps its depth.
  gm.forEach<engine::Instance>([&](engine::Instance& i) {
    if (&i != this && i.depth() < front) front = i.depth();
  });
  setDepth(front == INT_MAX ? depth() : front - 10);
}

void obj_screen_locker::onDraw() {
  game().graphics().drawRect(x, y, x + image_xscale, y + image_yscale, engine::c_black, imageAlpha);
}

void obj_screen_locker::onPress() {
  // The report checks that the captcha exists, so it runs before the event that may close it.
  reportCaptchaDismiss(game());
  if (engine::Instance* target = game().find(obj)) target->event_user(ev);
}
