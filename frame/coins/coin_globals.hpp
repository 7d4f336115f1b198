#pragma once
// Globals of the coin balance and fly-in rewards.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct CoinGlobals {
};
