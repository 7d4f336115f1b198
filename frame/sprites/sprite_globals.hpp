#pragma once
// Globals of the runtime sprite loader.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct SpriteGlobals {
};
