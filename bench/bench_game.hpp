#pragma once
// What the whole-game benchmarks share: a fresh save area, the renderers they compare, a game on
// the build tree's package at a fixed date, and the process's peak memory.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/sdl_text.hpp"
#include "frame/core/game.hpp"

namespace bench {

// A fresh folder under the temporary folder, removed with everything in it afterwards.
struct SaveDir {
  std::filesystem::path path;
  explicit SaveDir(const std::string& prefix = "dressup-bench-") {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() /
           (prefix + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~SaveDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;
};

// The asset pack: the build tree's, or the one GAME_BENCH_PACKAGE names (to run an older build
// of the benchmark on the pack it was built with).
inline std::filesystem::path packageDir() {
  const char* p = std::getenv("GAME_BENCH_PACKAGE");
  return p && *p ? std::filesystem::path(p) : std::filesystem::path(GAME_PACKAGE_DIR);
}

// The game's reference area on the null renderer (0), the software canvas (1), a hidden window
// with the accelerated renderer as the game takes it (2) or a hidden window with SDL's software
// renderer drawing into the window itself (3); null for 2 and 3 when there is no display.
inline std::unique_ptr<engine::Renderer> makeRenderer(std::int64_t kind) {
  if (kind == 0) return engine::makeNullRenderer(575, 1024);
  if (kind == 1) return engine::makeSdlRenderer(engine::SdlCanvasConfig{575, 1024, 575, 1024});
  engine::SdlWindowConfig w;
  w.windowW = w.surfaceW = 575;
  w.windowH = w.surfaceH = 1024;
  w.vsync = false;
  w.hidden = true;
  w.forceSoftware = kind == 3;
  return engine::makeSdlRenderer(w);
}

// The game, not started, on the build tree's package with the game's fonts, on 2026-06-15 12:00.
inline std::unique_ptr<Game> makeGame(const SaveDir& save, std::unique_ptr<engine::Renderer> renderer) {
  engine::EngineServices s;
  s.files = std::make_unique<engine::Files>(packageDir(), save.path);
  s.clock = std::make_unique<engine::FixedClock>(engine::dateCreate(2026, 6, 15, 12, 0, 0));
  s.renderer = std::move(renderer);
  s.fonts = engine::makeSdlFontEngine();
  auto game = std::make_unique<Game>(std::move(s));
  game->console().setEcho(false);
  return game;
}

// The peak resident memory of the process, in kilobytes.
inline double peakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss);
}

}  // namespace bench
