#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/profile.hpp"

struct AppOptions {
  engine::OsType os = engine::OsType::Desktop;
  std::optional<std::string> language;  // system language; default from the environment
  std::filesystem::path saveDir;        // empty = the per-user preference folder
  std::filesystem::path packageDir;     // empty = the build tree's package
  int windowW = 0, windowH = 0;         // with windowSet; else the game's default window
  bool windowSet = false;
  bool headless = false;
  long frames = -1;  // -1 = until closed
  std::filesystem::path screenshot;
  std::uint64_t seed = 0;
  bool seedSet = false;
  // Outward links go to the desktop's browser; without it they are only logged.
  bool openLinks = false;
  bool help = false;
};

bool parseAppOptions(int argc, char** argv, AppOptions* out, std::string* error);
std::string appUsage();
int runApp(const AppOptions& opt);
