// Stand-in until the real one lands.
#include "frame/rooms/room_goto_ext.hpp"

#include "frame/core/game.hpp"

void room_goto_ext(Game& game, engine::RoomId room, int, bool) { game.room_goto(room); }

void room_goto_ext(Game& game, std::string_view room, int effect, bool purge) {
  room_goto_ext(game, game.roomId(room), effect, purge);
}
