#pragma once
// Globals of the dress-up studio.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct DressupGlobals {
};
