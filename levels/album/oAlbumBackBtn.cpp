/*
 * Shows the back picture and sends both the button's action event and the back key through goBack,
 * so they leave by the same cross-fade to rm_menu.
 */
#include "levels/album/oAlbumBackBtn.hpp"

#include "frame/assets/asset_manifest.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"

void oAlbumBackBtn::onCreate() {
  oButtonParrent::onCreate();
  track_back_key = true;
  sprite_index = loadSprite(game(), assets::resourceSpritePath({"spr_back_btn", 1}), "spr_back_btn");
  image_xscale = image_yscale = kScale;
}

void oAlbumBackBtn::onUserEvent(int n) {
  if (n == kActionEvent) goBack();
}

void oAlbumBackBtn::goBack() { room_goto_ext(game(), "rm_menu", kEffectCrossFade, true); }
