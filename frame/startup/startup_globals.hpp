#pragma once
// Globals of the start-up (logo screen, tables built at start).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct StartupGlobals {
};
