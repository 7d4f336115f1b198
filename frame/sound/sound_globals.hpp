#pragma once
// Globals of the sound and voice.
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct SoundGlobals {
  // The sound effects of the package by name, loaded on first use and kept for the run.
  std::unordered_map<std::string, engine::SoundId> soundAssets;
};
