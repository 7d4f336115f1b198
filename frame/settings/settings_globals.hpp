#pragma once
// Globals of the saved settings and bookkeeping maps.
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct SettingsGlobals {
  // "setting.json", "upd.map" and "metrica.json" as loaded by get_setting.
  nlohmann::json setting = nlohmann::json::object();
  nlohmann::json updMap = nlohmann::json::object();
  nlohmann::json metrica = nlohmann::json::object();
  bool music = true;
  bool sound = true;
  // Language code; "XX" = never chosen.
  std::string current_mod = "en";
  // The number of this launch (the stored "run" + 1).
  int run_count = 0;
  bool mark_btn_shop = false;
  bool showTutor = true;
  // True on the first start of this version over an older one.
  bool startAfterUpdate = false;
  // Save-area files found unreadable that could not be kept aside: left as they are (never
  // written) for the rest of the run.
  std::set<std::string, std::less<>> blockedFiles;
};
