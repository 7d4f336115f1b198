// Whole-game costs: booting from the logo to the main menu, and one frame of a screen, on the
// null renderer and on the software canvas. The peak resident memory of the process is reported
// as a counter (kilobytes).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/sdl_text.hpp"
#include "frame/core/game.hpp"

namespace {

namespace fs = std::filesystem;

struct SaveDir {
  fs::path path;
  SaveDir() {
    std::random_device rd;
    path = fs::temp_directory_path() / ("dressup-bench-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(rd()));
    fs::create_directories(path);
  }
  ~SaveDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::unique_ptr<Game> makeGame(const SaveDir& save, bool canvas) {
  engine::EngineServices s;
  s.files = std::make_unique<engine::Files>(GAME_PACKAGE_DIR, save.path);
  s.clock = std::make_unique<engine::FixedClock>(engine::dateCreate(2026, 6, 15, 12, 0, 0));
  // The game's reference area, on the software canvas or the null renderer, with the game's fonts.
  s.renderer = canvas ? engine::makeSdlRenderer(engine::SdlCanvasConfig{575, 1024, 575, 1024})
                      : engine::makeNullRenderer(575, 1024);
  s.fonts = engine::makeSdlFontEngine();
  auto game = std::make_unique<Game>(std::move(s));
  game->console().setEcho(false);
  return game;
}

double peakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss);
}

// Frames until the main menu is on screen, from a fresh save area each time.
void BM_BootToMenu(benchmark::State& state) {
  const bool canvas = state.range(0) != 0;
  for (auto _ : state) {
    SaveDir save;
    auto game = makeGame(save, canvas);
    const engine::RoomId menu = game->findRoom("rm_menu");
    game->start(0);
    int frames = 0;
    while (game->room() != menu && frames < 600) {
      game->runFrame();
      ++frames;
    }
    game->runFrame();  // the menu's first drawn frame
    state.counters["frames"] = frames;
  }
  state.counters["peak_kb"] = peakKb();
}
BENCHMARK(BM_BootToMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of the main menu once it stands.
void BM_MenuFrame(benchmark::State& state) {
  const bool canvas = state.range(0) != 0;
  SaveDir save;
  auto game = makeGame(save, canvas);
  const engine::RoomId menu = game->findRoom("rm_menu");
  game->start(0);
  for (int i = 0; i < 600 && game->room() != menu; ++i) game->runFrame();
  for (int i = 0; i < 30; ++i) game->runFrame();
  for (auto _ : state) game->runFrame();
  state.counters["peak_kb"] = peakKb();
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
