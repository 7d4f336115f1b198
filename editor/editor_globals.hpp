#pragma once
// Globals of the level-data editor.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct EditorGlobals {
};
