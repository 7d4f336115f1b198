/*
 * Pulses once its alarm runs out and, on the action event, opens the dress-up room. It carries no
 * level itself: the album controller has already put one into the globals.
 */
#include "levels/album/oAlbumNextGameBtn.hpp"

#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/widgets/oInstancePulse.hpp"

void oAlbumNextGameBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/miniGames/dressup/prize/roundNextBtn.png",
                            "spMgDrpMainPrizRroundNextBtn");
  image_xscale = image_yscale = kScale;
  alarm[kPulseAlarm] = kPulseDelay;
}

void oAlbumNextGameBtn::onAlarm(int index) {
  // The base class sees each alarm first, so its own alarm handling is kept.
  oButtonParrent::onAlarm(index);
  if (index == kPulseAlarm)
    scInstancePulseOne(game(), engine::objectType<oAlbumNextGameBtn>(), 1.1f, 0.01f, 999, 0);
}

void oAlbumNextGameBtn::onUserEvent(int n) {
  if (n == kActionEvent) room_goto_ext(game(), "rMgDressupTask", kEffectNone, true);
}
