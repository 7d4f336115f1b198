#pragma once
// Globals of the coin balance and fly-in rewards.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct CoinGlobals {
  // The balance in memory: the saved balance minus the coins still flying.
  int coins = 0;
  // Whether `coins` was loaded from the coin file in this run.
  bool coinsLoaded = false;
  // A coin file that could not be read nor moved aside was reported (once per run).
  bool coinFileBlockedReported = false;
};
