/*
 * Copies the level that the photo handed over after creation into the globals, and does so before
 * asking for the dress-up room.
 */
#include "levels/album/oAlbumReplayBtn.hpp"

#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"

void oAlbumReplayBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/ui/albumReplayBtn.png", "spAlbumReplayBtn");
}

void oAlbumReplayBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  g().levelSeria = levelSeria;
  g().levelIndex = levelIndex;
  room_goto_ext(game(), "rMgDressupTask", kEffectNone, true);
}
