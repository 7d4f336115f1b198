#pragma once
// Globals of the room changes and the room just left.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct RoomGlobals {
  // The target of the last room_goto_ext call; none at start.
  engine::RoomId room_next_ = engine::kNoRoom;
  // The room left last (never the purge room); none until the first room ends.
  engine::RoomId room_pre = engine::kNoRoom;
};
