#include "frame/rooms/obj_free_res.hpp"

#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"

void obj_free_res::go() { game().room_goto(game().roomId(kFreeResRoom)); }

void obj_free_res::onRoomStart() {
  // Runs in each room the relay enters; past the purge room its work is done.
  if (game().room() == game().roomId(kFreeResRoom)) {
    FreeRes(game());
    alarm[1] = 1;
  } else {
    destroy();
  }
}

void obj_free_res::onAlarm(int index) {
  // Already in the purge room, this call purges again and goes straight to the target.
  if (index == 1) room_goto_ext(game(), rmm, type, true);
}
