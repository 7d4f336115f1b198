#pragma once
// Globals of the touch dispatcher and widgets.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct TouchGlobals {
  // The one-pixel empty sprite of invisible touch areas (made on first use).
  engine::SpriteId spEmty1{};
};
