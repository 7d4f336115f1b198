#pragma once
// Globals of the advertising service.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct AdsGlobals {
  // Plain field until the advertising service lands: ads enabled, 1 from start-up.
  int ad = 1;
};
