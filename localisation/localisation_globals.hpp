#pragma once
// Globals of the language choice.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct LocalisationGlobals {
};
