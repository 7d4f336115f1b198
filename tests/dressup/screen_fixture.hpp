#pragma once
// The dress-up screen entered as the task screen leaves it: a current level with its girl in
// the start look, the shared background, the touch dispatcher and the room bookkeeping, then a
// plain room change into rMgDressupMain. Helpers choose things through the bar's tiles, tap the
// arrows and the category icons, and read the analytics of the visit.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/level/level_file.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/taskbar/oDrpMainNextTask.hpp"
#include "dressup/taskbar/oDrpMainPrevTask.hpp"
#include "dressup/taskbar/oDrpMainTaskBarNew.hpp"
#include "dressup/taskbar/oDrpMainTaskNew.hpp"
#include "dressup/taskbar/oDrpMainTaskScroll.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "engine/platform/ad_mediation.hpp"
#include "engine/platform/analytics.hpp"
#include "frame/ads/mediation.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/appevents/oAppEvents.hpp"
#include "frame/background/obj_bg.hpp"
#include "frame/startup/obj_start.hpp"
#include "frame/touch/obj_mtPool.hpp"
#include "frame/view/setup_view.hpp"
#include "girl_fixture.hpp"
#include "support/harness.hpp"

namespace screen_test {

using W = WearCategory;

// A level that asks for these categories, on the beach, starting from the plain girl.
inline LevelRecord levelAsking(const std::vector<W>& asks, LevelRecord base = newLevelRecord()) {
  for (std::string_view name : kLookCategories) base.finishDressup.things[std::string(name)] = kNone;
  for (W c : asks) base.finishDressup.things[scDrpGirlGetCategoryName(c)] = true;
  if (base.background.empty()) base.background = "beach.png";
  return base;
}

// A shipped level (1_2, with its full start look) asked to dress these categories.
inline LevelRecord shippedLevel(const std::vector<W>& asks) {
  testing_support::TestGame t;
  t.startAt("rm_menu");
  const std::optional<LevelsData> records = readShippedLevels(t.game());
  EXPECT_TRUE(records && records->contains("1_2"));
  if (!records || !records->contains("1_2")) return levelAsking(asks);
  return levelAsking(asks, records->at("1_2"));
}

// The things bar's tiles in use, in bar order.
inline std::vector<oDrpMainThingBtn*> tiles(Game& game) {
  std::vector<oDrpMainThingBtn*> out;
  const auto* bar = game.first<oDrpMainThingBar>();
  for (int t = 0; t < bar->tilesUsed; ++t)
    out.push_back(game.get<oDrpMainThingBtn>(bar->tiles[static_cast<std::size_t>(t)]));
  return out;
}

struct ScreenOptions {
  int windowW = 575, windowH = 1024;
  bool tutor = false;
  bool canvas = false;
  bool girl = true;
  // The likes and collectibles store stands (from start-up) before the screen opens.
  bool likes = false;
};

inline testing_support::HarnessOptions harnessOf(const ScreenOptions& o) {
  testing_support::HarnessOptions h;
  if (o.canvas) h.makeRenderer = testing_support::makeGameCanvas;
  return h;
}

struct Screen {
  explicit Screen(const LevelRecord& record, ScreenOptions o = {}) : t(harnessOf(o)) {
    t->addRoom({"rm_screen_test", 575, 1024, nullptr});
    t->setWindowSize(o.windowW, o.windowH);
    t.startAt("rm_screen_test");
    Game& game = t.game();
    setup_view(game);
    setupStartTables(game);
    t.g().showTutor = o.tutor;
    t.g().levelSeria = 0;
    t.g().levelIndex = 2;
    t->create<oAppEvents>(0, 0, -200);
    t->create<obj_mtPool>(0, 0, 0);
    t->create<obj_bg>(0, 0, 2);
    if (o.likes) {
      t->create<oLikesThingsController>(0, 0, 0);
      t.step(1);  // the store fills its fields
    }
    data = &girl_test::playLevel(t, record);
    visit = data->eventArg1;
    if (o.girl) {
      girl = &t->create<oDrpGirl>(girl_test::kRoomCx, 700, -55);
      t.step(1);  // the start look
    }
    game.room_goto(game.roomId("rMgDressupMain"));
    t.step(1);  // the room starts: the screen controller and the walk controller
    t.step(1);  // the walk builds the screen
    t.step(2);  // the arrows take their height, the bar its icons
    walk = t.find<oDrpMainThingsController>();
    screen = t.find<oDrpMainController>();
    next = t.find<oDrpMainNextTask>();
    prev = t.find<oDrpMainPrevTask>();
    bar = t.find<oDrpMainTaskBarNew>();
  }
  Game& game() { return t.game(); }

  int categories() const { return static_cast<int>(data->levelCategories.everyone.size()); }

  // The player chooses a thing of the current category: once the bar's tiles take taps and no
  // press lock runs, a tap on the first unlocked tile at rest in sight whose thing has colours (palette) or has
  // none; without a wish, a thing without colours where the category has one, so the colour bar
  // stays down. The tile acts as the finger lifts, in the begin step of the tap's second frame.
  void choose(std::optional<bool> palette = std::nullopt) {
    const obj_mtPool* pool = t.find<obj_mtPool>();
    const float bottom = t.g().view_y + t.g().display_h;
    oDrpMainThingBtn* tile = nullptr;
    auto pick = [&] {
      tile = nullptr;
      for (int pass = 0; pass < 2 && !tile; ++pass)
        for (oDrpMainThingBtn* c : tiles(game())) {
          const bool wanted = c->thingData.paletteShow == palette.value_or(false);
          // In sight, and still: the bar slides in after a change of category.
          const bool onScreen = c->visible && c->y + oDrpMainThingBar::kCell / 2 <= bottom && c->y == c->yprevious;
          if (onScreen && c->mt_enable && !c->locked && (wanted || (pass == 1 && !palette))) {
            tile = c;
            break;
          }
        }
      return tile && !pool->lockRunning();
    };
    ASSERT_TRUE(t.stepUntil(pick, 120)) << "no tile to choose";
    t.tap(tile->x, tile->y);
  }

  // Hands a tile of the things bar a thing as the bar hands over the catalogue's: the thing, its
  // refresh armed for the next frame; then the frame. For things the catalogue does not hold yet
  // (no catalogue thing carries the christmas tag).
  void handOver(oDrpMainThingBtn& tile, stThing thing) {
    tile.thingData = std::move(thing);
    tile.hasThing = true;
    tile.alarm[oDrpMainThingBtn::kRefreshAlarm] = 1;
    t.step(1);
  }

  // A tap on an instance's place; then frames until the button has acted (it acts on the sixth
  // frame after the press) and the press lock is over.
  void tapOn(const engine::Instance& i) {
    t.tap(i.x, i.y);
    t.step(10);
  }
  // The next arrow once it is usable again (after its stars; it takes touches from the step
  // after it became usable).
  void tapNext() {
    ASSERT_TRUE(t.stepUntil([&] { return next->mt_enable && next->visible; }, 120));
    tapOn(*next);
  }

  std::vector<oDrpMainTaskNew*> icons() {
    std::vector<oDrpMainTaskNew*> out;
    game().forEach<oDrpMainTaskNew>([&](oDrpMainTaskNew& i) { out.push_back(&i); });
    return out;
  }

  // The actions of the visit's analytics, in order (each once).
  std::vector<std::string> visitEvents() {
    const auto& sim = dynamic_cast<const engine::SimulatedAnalytics&>(t->analytics());
    const std::string name = analyticsNamePrefix(game(), visit) + "all_sessions";
    std::vector<std::string> out;
    for (const auto& e : sim.events()) {
      if (e.name != name) continue;
      const auto j = nlohmann::json::parse(e.attributes, nullptr, false);
      if (j.is_object() && !j.empty()) out.push_back(j.begin().key());
    }
    return out;
  }
  // The advert banner comes on screen (its offset and size in view units as the advertising
  // service works them out), or goes.
  void showBanner(float yyPad, float height, float width) {
    if (!ads) {
      auto sim = std::make_unique<engine::SimulatedAdMediation>();
      sim->script().reportDelay = 1;
      ext = sim.get();
      t->setAdMediation(std::move(sim));
      ads = &t->create<mediation>(0, 0, 0);
    }
    ads->yy_pad = yyPad;
    ads->bannerH = height;
    ads->bannerW = width;
    ext->addBanner();
    ext->setBannerVisible(1);
    ASSERT_TRUE(t.stepUntil([&] { return ads->fnIsBannerOnDisplay(); }, 10));
  }
  void hideBanner() { ext->setBannerVisible(0); }

  void clearEvents() { dynamic_cast<engine::SimulatedAnalytics&>(t->analytics()).clear(); }

  testing_support::TestGame t;
  // The visit's analytics category.
  std::string visit;
  oDrpData* data = nullptr;
  oDrpGirl* girl = nullptr;
  oDrpMainThingsController* walk = nullptr;
  oDrpMainController* screen = nullptr;
  oDrpMainNextTask* next = nullptr;
  oDrpMainPrevTask* prev = nullptr;
  oDrpMainTaskBarNew* bar = nullptr;
  mediation* ads = nullptr;
  engine::SimulatedAdMediation* ext = nullptr;
};

}  // namespace screen_test
