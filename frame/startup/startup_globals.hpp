#pragma once
// Globals of the start-up (logo screen, tables built at start).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

// "none" of level numbers and references.
constexpr int kNone = -4;

struct StartupGlobals {
  // Remote configuration has reported a successful fetch.
  bool remote_init = false;
  // Repeat interval of the hint hand, in frames.
  int helpRepeatDelay = 999 * 60;
  // True until the main menu first ends.
  bool firstMenuEnter = true;
  // Likes per matching style tag on the prize screen.
  int likesPerTag = 1;
  // The display font ("Tirvofont-Regular.ttf" at size 90); kNoFont when it could not be added.
  engine::FontId font = engine::kNoFont;
  // Series 6 is switched off.
  bool is_winter_disabled = true;
  // Series number (decimal text) -> series name: the playable series and all of them.
  std::map<std::string, std::string> menuSerias;
  std::map<std::string, std::string> menuSerias_names;
  // The current level.
  int levelSeria = kNone;
  int levelIndex = kNone;
  // Bag of photo poses.
  std::vector<int> drpPhotoPose;
  // Style tag number (decimal text) -> tag name.
  std::map<std::string, std::string> dressupTags;
  // The start-up ran (once per run: entering the start room again does not repeat it).
  bool startupRan = false;
  // The start object's services and advertising service were made (once per run).
  bool startServicesCreated = false;
  bool startAdsCreated = false;
};
