#pragma once
// Globals of the start-up (logo screen, tables built at start).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct StartupGlobals {
  // Plain field until the start-up code lands: remote configuration reported a fetch.
  bool remote_init = false;
};
