#pragma once
// Globals of the interface texts and dialogs.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct TextGlobals {
};
