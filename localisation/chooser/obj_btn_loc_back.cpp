/*
 * Sends the button's action and the back key through one routine, which cancels any transfer,
 * picks the room to return to and reports the step.
 */
#include "localisation/chooser/obj_btn_loc_back.hpp"

#include "frame/assets/asset_manifest.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "localisation/chooser/lang_analytics.hpp"
#include "localisation/chooser/remote_assets.hpp"

void obj_btn_loc_back::onCreate() {
  oButtonParrent::onCreate();
  track_back_key = true;
  sprite_index = loadSprite(game(), assets::resourceSpritePath({"spr_back_btn", 1}), "spr_back_btn");
}

void obj_btn_loc_back::onUserEvent(int n) {
  if (n == kActionEvent) goBack();
}

void obj_btn_loc_back::goBack() {
  Game& game = this->game();
  remoteAssetsCancel(game);
  // Both targets use the same cross-fade; the first-menu flag alone decides between them.
  room_goto_ext(game, g().firstMenuEnter ? "rm_menu" : "rm_parental", kEffectCrossFade, true);
  sendLangBack(game);
}
