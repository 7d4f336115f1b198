#include "frame/debug/room_frame.hpp"

void RoomFrame::onDrawBegin() {
  game().renderer().clear(clear_, 1);
}

void placeRoomFrame(Game& game) { game.create<RoomFrame>(0, 0, 100000); }
