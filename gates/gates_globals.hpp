#pragma once
// Globals of the age gate, parental gate and parental panel.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct GatesGlobals {
};
