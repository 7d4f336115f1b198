#pragma once
// Globals of the screen fitting.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct ViewGlobals {
};
