#pragma once
// Globals of the sound and voice.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct SoundGlobals {
};
