#pragma once
// The game's globals, under their own names. Every instance reaches them through g().
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct Globals {
  // Filled in by the screens and services that own each global.
  std::string current_mod = "en";
};
