#pragma once
// Globals of the screen fitting.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct ViewGlobals {
  // The camera of the first view as last fitted.
  engine::View defCamera{};
  // The reference area.
  float game_width = 575, game_height = 1024;
  // The camera's size in game units and its top-left corner in room coordinates.
  float display_w = 575, display_h = 1024;
  float view_x = 0, view_y = 0;
  // Window height / window width, in pixels.
  float currentDisplayRatio = 1024.0f / 575.0f;
};
