#pragma once
// Globals of the saved settings and bookkeeping maps.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct SettingsGlobals {
  std::string current_mod = "en";
  // Plain fields until the settings code lands (filled by the settings loader).
  nlohmann::json setting = nlohmann::json::object();
  nlohmann::json metrica = nlohmann::json::object();
  bool music = true;
  bool sound = true;
  int run_count = 0;
  nlohmann::json updMap = nlohmann::json::object();
};
