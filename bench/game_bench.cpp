// Whole-game costs: booting from the logo to the main menu, and one frame of the built main menu
// beside a bare clear and present of the same game, on the null renderer and on the software
// canvas. The peak resident memory of the process is reported as a counter (kilobytes).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_game.hpp"
#include "dressup/girl/oDrpGirl.hpp"
#include "levels/menu/oMenuSeriaBtn.hpp"
#include "levels/menu/oMenuSeriaScroll.hpp"

namespace {

using bench::peakKb;
using bench::SaveDir;

// The game on the null renderer or the software canvas.
std::unique_ptr<Game> makeGame(const SaveDir& save, bool canvas) {
  return bench::makeGame(save, bench::makeRenderer(canvas ? 1 : 0));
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

// A save area where some levels are finished: every level of series 0 and the first three of
// every other series, each with a portrait file (the preset girl's picture stands in for the
// photo; it has the portrait's size).
void finishLevels(const SaveDir& save) {
  engine::Files files(GAME_PACKAGE_DIR, save.path);
  auto levels = files.readJson("dressup/levelsData.json");
  if (!levels || !levels->is_object()) return;
  for (auto& [key, record] : levels->items()) {
    const auto cut = key.find('_');
    if (cut == std::string::npos || !record.is_object()) continue;
    const int seria = std::stoi(key.substr(0, cut)), index = std::stoi(key.substr(cut + 1));
    if (seria != 0 && index > 2) continue;
    record["complete"] = true;
    const int girl = 1 + (seria * 5 + index) % 6;
    std::ifstream in(files.packageRoot() / ("sprites/menu/serias/startGirl/active/" +
                                            std::to_string(girl) + ".png"),
                     std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    (void)files.writeBytes(drpGirlPortraitPath(seria, index), png.data(), png.size());
  }
  (void)files.writeJson("dressup/levelsData.json", *levels);
}

// The game booted on a save area with finished levels, standing on its built main menu.
std::unique_ptr<Game> menuGame(const SaveDir& save, bool canvas) {
  finishLevels(save);
  auto game = makeGame(save, canvas);
  game->start(0);
  for (int i = 0; i < 600 && !game->exists<oMenuSeriaScroll>(); ++i) game->runFrame();
  for (int i = 0; i < 30; ++i) game->runFrame();
  return game;
}

// One frame of the main menu once it stands: all six series, portraits on the finished levels.
void BM_MenuFrame(benchmark::State& state) {
  const bool canvas = state.range(0) != 0;
  SaveDir save;
  auto game = menuGame(save, canvas);
  int portraits = 0;
  game->forEach<oMenuSeriaBtn>([&](const oMenuSeriaBtn& t) { portraits += t.state == oMenuSeriaBtn::kComplete; });
  for (auto _ : state) game->runFrame();
  state.counters["tiles"] = static_cast<double>(game->count<oMenuSeriaBtn>());
  state.counters["portraits"] = portraits;
  state.counters["peak_kb"] = peakKb();
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor under a menu frame on the same game: clearing the surface and presenting it.
void BM_MenuClearPresent(benchmark::State& state) {
  const bool canvas = state.range(0) != 0;
  SaveDir save;
  auto game = menuGame(save, canvas);
  engine::Graphics& g = game->graphics();
  for (auto _ : state) {
    g.setTarget(engine::kNoTexture);
    g.clear(engine::makeColourRgb(30, 60, 90), 1);
    g.renderer().present();
  }
}
BENCHMARK(BM_MenuClearPresent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
