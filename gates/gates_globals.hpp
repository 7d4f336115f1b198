#pragma once
// Globals of the age gate, parental gate and parental panel.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct GatesGlobals {
  // The age gate in this launch: 0 not asked, 1 asked for and not yet shown, 2 shown.
  int show_age_window = 0;
  // The age gate's font for years (opened on first use, kept for the run).
  engine::FontId fnt_age = engine::kNoFont;
};
