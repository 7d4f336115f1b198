// The game's executable: parses the command line, builds the engine's services and runs the frame
// loop at 60 frames a second, in a window or headless.
#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "app/options.hpp"
#include "frame/core/game.hpp"

int main(int argc, char** argv) {
  AppOptions opt;
  std::string error;
  if (!parseAppOptions(argc, argv, &opt, &error)) {
    std::cerr << error << "\n" << appUsage();
    return 2;
  }
  if (opt.help) {
    std::cout << appUsage();
    return 0;
  }
  return runApp(opt);
}
