#pragma once
// Globals of the shop, coins and daily bonus.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct ShopGlobals {
};
