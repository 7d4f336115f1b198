/*
 * A press asks the parental gate first, and the way to the panel opens only through a second user
 * event raised by the gate's callback.
 */
#include "gates/parental/obj_btnParental.hpp"

#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "gates/parental/captcha.hpp"
#include "levels/menu/menu_support.hpp"

void obj_btnParental::onCreate() {
  oButtonParrent::onCreate();
  x = g().view_x + 70;
  y = g().view_y + 45;
  sprite_index = loadSprite(game(), "sprites/menu/pcBtn.png", "spMenuPcBtn");
  image_xscale = image_yscale = kScale;
}

void obj_btnParental::onUserEvent(int n) {
  Game& gm = game();
  if (n == kActionEvent) {
    if (gm.exists<oDlgParrent>()) return;
    sendMenuFirstTap(gm, "settings");
    const engine::InstanceId self = id();
    // The answer comes after this call returned, so the callback keeps the id and looks the button
    // up again; a button gone by then is skipped.
    captcha(gm, self, 0, [&gm, self] {
      if (engine::Instance* button = gm.find(self)) button->event_user(kGoToPanelEvent);
    });
  } else if (n == kGoToPanelEvent) {
    sendMenuExit(gm, "settings");
    room_goto_ext(gm, "rm_parental", kEffectCrossFade, true);
  }
}
