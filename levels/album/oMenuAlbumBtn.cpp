/*
 * Gives the album button its picture and scale and, on the action event alone, reports the tap as
 * "album" and then changes to the room rAlbum.
 */
#include "levels/album/oMenuAlbumBtn.hpp"

#include "frame/sprites/loadSprite.hpp"
#include "levels/menu/menu_support.hpp"

void oMenuAlbumBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/menu/albumBtn.png", "spMenuAlbumBtn");
  image_xscale = image_yscale = kScale;
}

void oMenuAlbumBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& gm = game();
  sendMenuTap(gm, "album");
  // A plain change: no purge, no transition.
  gm.room_goto(gm.roomId("rAlbum"));
}
