#pragma once
// Globals of the advertising service.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct AdsGlobals {
  // Ads enabled (1) or not (0); on from start-up.
  int ad = 1;
};
