#pragma once
// Globals of the levels, prizes and menu.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct LevelsGlobals {
};
