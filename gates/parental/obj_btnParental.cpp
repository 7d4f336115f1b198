/*
 * Works in two events: a press opens the gate, and a right answer raises the second event, which
 * leaves for the panel. The first press is also marked in metrica, so later ones skip its report.
 */
#include "gates/parental/obj_btnParental.hpp"

#include "frame/analytics/send_event.hpp"
#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "gates/parental/captcha.hpp"

void obj_btnParental::onCreate() {
  oButtonParrent::onCreate();
  x = g().view_x + 70;
  y = g().view_y + 45;
  sprite_index = loadSprite(game(), "sprites/menu/pcBtn.png", "spMenuPcBtn");
  image_xscale = image_yscale = kScale;
}

void obj_btnParental::onUserEvent(int n) {
  Game& gm = game();
  Globals& gl = g();
  if (n == kActionEvent) {
    if (gm.exists<oDlgParrent>()) return;
    if (!gl.metrica.is_object()) gl.metrica = nlohmann::json::object();
    const auto tapped = gl.metrica.find("mainMenuFirstTap");
    // A missing or non-boolean flag counts as not yet tapped.
    if (tapped == gl.metrica.end() || !tapped->is_boolean() || !tapped->get<bool>()) {
      gl.metrica["mainMenuFirstTap"] = true;
      send_event(gm, "main_menu", "first_tap", "settings", gl.run_count);
    }
    const engine::InstanceId self = id();
    // The callback finds the button by id when the answer comes, as the button may be gone by
    // then.
    captcha(gm, self, 0, [&gm, self] {
      if (engine::Instance* button = gm.find(self)) button->event_user(kGoToPanelEvent);
    });
  } else if (n == kGoToPanelEvent) {
    send_event(gm, "main_menu", "exit", "settings", gl.run_count);
    room_goto_ext(gm, "rm_parental", kEffectCrossFade, true);
  }
}
