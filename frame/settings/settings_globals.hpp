#pragma once
// Globals of the saved settings and bookkeeping maps.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct SettingsGlobals {
  std::string current_mod = "en";
};
