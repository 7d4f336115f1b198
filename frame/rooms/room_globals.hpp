#pragma once
// Globals of the room changes and the room just left.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct RoomGlobals {
};
