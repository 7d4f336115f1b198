/*
 * Gives the button its picture at 0.9 of its size and sends both the action event and the back key
 * to goBack, where isGamePaused alone decides between closing the overlay and changing rooms.
 */
#include "shop/screen/obj_shopBtnBack.hpp"

#include "frame/assets/asset_manifest.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "shop/screen/shop_overlay.hpp"

void obj_shopBtnBack::onCreate() {
  oButtonParrent::onCreate();
  track_back_key = true;
  sprite_index = loadSprite(game(), assets::resourceSpritePath({"spr_back_btn", 1}), "spr_back_btn");
  image_xscale = image_yscale = 0.9f;
}

void obj_shopBtnBack::onUserEvent(int n) {
  if (n == kActionEvent) goBack();
}

void obj_shopBtnBack::goBack() {
  Game& game = this->game();
  if (g().isGamePaused)
    closeShopOverlay(game);
  else
    room_goto_ext(game, "rm_menu", kEffectCrossFade, true);
}
