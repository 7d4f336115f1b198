#pragma once
// Globals of the advertising service.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct AdsGlobals {
};
