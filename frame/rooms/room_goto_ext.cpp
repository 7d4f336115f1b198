#include "frame/rooms/room_goto_ext.hpp"

#include <string>

#include "frame/core/game.hpp"
#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/sprites/loadSprite.hpp"

void room_goto_ext(Game& game, engine::RoomId room, int effect, bool purge) {
  // The purge room is a stop on the way, never a destination: a change to it would purge and
  // ask for itself again for ever. A room that does not exist would strand the game there.
  const bool known = room >= 0 && static_cast<std::size_t>(room) < game.roomCount();
  if (!known || room == game.roomId(kFreeResRoom)) {
    game.console().line("room_goto_ext: refused a change to " +
                        (known ? std::string(kFreeResRoom) : "room " + std::to_string(room)));
    return;
  }
  game.globals.room_next_ = room;
  if (purge && game.room() != game.roomId(kFreeResRoom)) {
    // The relay carries the request across the purge room.
    obj_free_res& relay = game.create<obj_free_res>(0, 0, -1, room, effect);
    relay.go();
    return;
  }
  if (purge) FreeRes(game);
  game.room_goto(room);
  if (effect != kEffectNone) {
    obj_swap_room& swap = game.create<obj_swap_room>(0, 0, -1, effect);
    swap.event_user(0);
  }
}

void room_goto_ext(Game& game, std::string_view room, int effect, bool purge) {
  const engine::RoomId id = game.roomId(room);
  if (id == engine::kNoRoom) return;
  room_goto_ext(game, id, effect, purge);
}
