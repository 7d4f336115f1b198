// One frame of the dress-up screen (the girl in a full outfit on the level's background, the
// category bar, the arrows and the bars), against a bare clear + present of the same renderer,
// on the null renderer (0), the software canvas (1) and, when there is a display, a hidden
// window with the accelerated renderer as the game takes it (2) and with SDL's software
// renderer (3).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "bench/bench_game.hpp"
#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/catalogue/wear_categories.hpp"
#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/level_file.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/appevents/oAppEvents.hpp"
#include "frame/background/obj_bg.hpp"
#include "frame/core/game.hpp"
#include "frame/startup/obj_start.hpp"
#include "frame/touch/obj_mtPool.hpp"
#include "frame/view/setup_view.hpp"

namespace {

using bench::makeGame;
using bench::makeRenderer;
using bench::peakKb;
using bench::SaveDir;

// The dress-up screen of a shipped level that asks for one category of each group, entered as
// the task screen leaves it, with the girl wearing the first thing of every category.
void enterDressup(Game& game) {
  game.addRoom({"rm_bench", 575, 1024, nullptr});
  game.start(game.findRoom("rm_bench"));
  setup_view(game);
  setupStartTables(game);
  Globals& g = game.globals;
  g.showTutor = false;
  g.levelSeria = 1;
  g.levelIndex = 2;
  if (auto records = readShippedLevels(game)) g.levelsData = *records;
  LevelRecord& record = g.levelsData[levelKey(1, 2)];
  record.complete = false;
  for (auto& [name, value] : record.finishDressup.things) value = kNone;
  for (const char* name : {"top", "shoes", "lip", "glasses"}) record.finishDressup.things[name] = true;
  game.create<oAppEvents>(0, 0, -200);
  game.create<obj_mtPool>(0, 0, 0);
  game.create<obj_bg>(0, 0, 2);
  game.create<oDrpData>(0, 0, 0);
  game.runFrame();
  auto& girl = game.create<oDrpGirl>(287.5f, 700, -55);
  game.runFrame();
  for (WearCategory c : kWearCategories) {
    if (c == WearCategory::full || c == WearCategory::dress) continue;
    const std::vector<stThing> things = scDressupGetThings(c);
    if (!things.empty()) girl.fnSetAttachments(static_cast<int>(things.front().slot), things.front().attachmentIndex);
  }
  game.room_goto(game.findRoom("rMgDressupMain"));
  // Built, the level's picture faded in.
  for (int i = 0; i < 180; ++i) game.runFrame();
}

void BM_ClearPresent(benchmark::State& state) {
  auto r = makeRenderer(state.range(0));
  if (!r) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    r->setTarget(engine::kNoTexture);
    r->clear(engine::c_black, 1);
    r->present();
  }
}
BENCHMARK(BM_ClearPresent)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// What the dress-up frame's pixels cost by themselves: as many blended quads of one small
// picture as the frame draws (160), covering as many pixels (1.6 million, at 100 x 100 each),
// and the same pixels in a tenth of the quads, against clear + present above.
void BM_QuadsFrame(benchmark::State& state) {
  auto r = makeRenderer(state.range(0));
  if (!r) {
    state.SkipWithError("no display");
    return;
  }
  engine::Image picture(64, 64);
  for (std::size_t i = 0; i < picture.rgba.size(); ++i)
    picture.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 200 : i * 7);
  const engine::TextureHandle tex = r->createTexture(picture);
  const int quads = static_cast<int>(state.range(1));
  const float side = 100 * std::sqrt(160.0f / static_cast<float>(quads));
  std::vector<engine::Vertex> v;
  for (int i = 0; i < quads; ++i) {
    const float x = std::fmod(37.0f * static_cast<float>(i), 575 - side);
    const float y = std::fmod(53.0f * static_cast<float>(i), 1024 - side);
    auto at = [&](float dx, float dy) {
      engine::Vertex p;
      p.x = x + dx * side, p.y = y + dy * side, p.u = dx, p.v = dy;
      return p;
    };
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
      v.push_back(at(static_cast<float>(dx), static_cast<float>(dy)));
  }
  for (auto _ : state) {
    r->setTarget(engine::kNoTexture);
    r->clear(engine::c_black, 1);
    r->setBlendMode(engine::BlendMode::Blend);
    for (int i = 0; i < quads; ++i) r->drawTriangles(tex, &v[static_cast<std::size_t>(i) * 6], 6);
    r->present();
  }
}
BENCHMARK(BM_QuadsFrame)->ArgsProduct({{0, 1, 2}, {160, 16}})->Unit(benchmark::kMicrosecond);

void BM_DressupFrame(benchmark::State& state) {
  SaveDir save;
  auto renderer = makeRenderer(state.range(0));
  if (!renderer) {
    state.SkipWithError("no display");
    return;
  }
  auto game = makeGame(save, std::move(renderer));
  enterDressup(*game);
  if (!game->first<oDrpMainThingsController>()) state.SkipWithError("no dress-up screen");
  // The things bar's tiles are part of the frame, with the colour bar up over them.
  const auto* bar = game->first<oDrpMainThingBar>();
  if (!bar || bar->tilesUsed == 0) state.SkipWithError("no things bar");
  if (auto* tile = bar ? game->get<oDrpMainThingBtn>(bar->tiles.front()) : nullptr) {
    tile->event_user(oDrpMainThingBtn::kChooseEvent);
    for (int i = 0; i < 30; ++i) game->runFrame();
  }
  for (auto _ : state) game->runFrame();
  state.counters["peak_kb"] = peakKb();
}
BENCHMARK(BM_DressupFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
