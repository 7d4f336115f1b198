#pragma once
// Globals of the advertising service.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct AdsGlobals {
  // Ads enabled (1) or not (0); on from start-up.
  int ad = 1;
  // The rooms that carry the banner, filled by the advertising service when it is made.
  std::vector<engine::RoomId> ads_list;
};
