#include "gates/parental/obj_btnBackParental.hpp"

#include "frame/analytics/send_event.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "shop/bonus/obj_dailyBonusBG.hpp"

void obj_btnBackParental::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/ui/homeBtn.png", "spHomeBtn");
  // Replaces the depth given by the creator: the panel passes -50, but the button ends up at -100.
  setDepth(kDepth);
  track_back_key = true;
}

void obj_btnBackParental::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& gm = game();
  // Other rooms use this button too.
  if (gm.roomName() == "rm_parental") send_event(gm, "settings", "back", g().run_count);
  room_goto_ext(gm, "rm_menu", kEffectNone, true);
}

void obj_btnBackParental::onBackKey() {
  // In the editor the back key is the editor's own business.
  if (game().roomName() == "rLevelCreateData") return;
  // The daily bonus window stands open over the screen (the prize screen of the first launch
  // offers it, hidden home button and all): the key is its backdrop's, which pays the bonus,
  // rather than a way out that leaves it unpaid.
  if (obj_dailyBonusBG* backdrop = game().first<obj_dailyBonusBG>()) {
    backdrop->onBackKey();
    return;
  }
  event_user(kActionEvent);
}
