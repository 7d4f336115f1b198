#include <SDL.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "app/options.hpp"
#include "engine/core/engine.hpp"
#include "frame/core/game.hpp"

#ifndef GAME_PACKAGE_DIR
#define GAME_PACKAGE_DIR "package"
#endif

int runApp(const AppOptions& opt) {
  engine::EngineServices s;
  s.profile.os = opt.os;
  s.profile.language = opt.language ? *opt.language : engine::systemLanguageFromEnvironment();
  s.profile.seed = opt.seedSet ? opt.seed : std::random_device{}();
  const std::filesystem::path package =
      opt.packageDir.empty() ? std::filesystem::path(GAME_PACKAGE_DIR) : opt.packageDir;
  const std::filesystem::path save = opt.saveDir.empty() ? engine::defaultSaveDir() : opt.saveDir;
  std::error_code ec;
  std::filesystem::create_directories(save, ec);
  s.files = std::make_unique<engine::Files>(package, save);
  s.clock = std::make_unique<engine::SystemClock>();
  s.renderer = engine::makeNullRenderer(575, 1024);
  s.input = std::make_unique<engine::ScriptedInput>();

  Game game(std::move(s));
  game.start(0);
  const auto frameTime = std::chrono::microseconds(1000000 / engine::kRoomSpeed);
  auto next = std::chrono::steady_clock::now();
  for (long f = 0; (opt.frames < 0 || f < opt.frames) && !game.quitRequested(); ++f) {
    game.runFrame();
    if (!opt.headless) {
      next += frameTime;
      std::this_thread::sleep_until(next);
    }
  }
  return 0;
}
