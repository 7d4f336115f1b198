#pragma once
// The prize screen as the player reaches it: a started game with the shipped levels, a level
// played on the task screen (what was worn and which tags it matched written into the current
// level, as the dress-up screen does), its photo taken (the level complete and saved), then the
// purged cross-fade into the prize room.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/catalogue/wear_categories.hpp"
#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/level_file.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "engine/data/protected_map.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/platform/analytics.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "support/game_helpers.hpp"
#include "support/harness.hpp"
#include "support/screenshots.hpp"

namespace prize_test {

using testing_support::HarnessOptions;
using testing_support::TestGame;
using W = WearCategory;

// What a worn thing is: its lock kind, or a collectible.
enum class Worn { Free, Video, AlwaysOpen, Coins, Collectible };

inline const char* wornName(Worn w) {
  switch (w) {
    case Worn::Free: return "free";
    case Worn::Video: return "ads";
    case Worn::AlwaysOpen: return "monet";
    case Worn::Coins: return "buy";
    case Worn::Collectible: return "collection";
  }
  return "";
}

// A catalogue thing of the category of that kind.
inline stThing thingOf(W category, Worn kind) {
  for (const stThing& t : scDressupGetThings(category)) {
    const bool match =
        kind == Worn::Collectible
            ? t.collection
            : !t.collection && static_cast<int>(t.lockType) == static_cast<int>(kind);
    if (match) return t;
  }
  ADD_FAILURE() << "no thing of that kind in " << scDrpGirlGetCategoryName(category);
  return {};
}

// One play of a level.
struct Play {
  int series = 0, index = 0;
  // The categories the level asks for and what was worn in each.
  std::vector<std::pair<W, Worn>> worn{};
  // The level's tags, and how many worn things carried each tag.
  std::vector<StyleTag> tags{};
  std::map<std::string, int> tagsWorn{};
  // Take the girl's photo for the prize screen (a real snapshot), else a small stand-in picture.
  bool girl = false;
};

// A level asking for top, bottom, shoes and hair, each worn with a free thing, with one "cute" tag
// worn.
inline Play fourFree(int series = 0, int index = 0) {
  return {.series = series,
          .index = index,
          .worn = {{W::top, Worn::Free}, {W::bottom, Worn::Free}, {W::shoes, Worn::Free},
                   {W::hair, Worn::Free}},
          .tags = {StyleTag::cute},
          .tagsWorn = {{"cute", 1}}};
}

struct PrizeOptions {
  engine::OsType os = engine::OsType::Desktop;
  bool canvas = false;
  bool network = true;
  // The save area to play on (kept afterwards); empty = a fresh one.
  std::filesystem::path saveDir{};
};

inline HarnessOptions harnessOptions(const PrizeOptions& o) {
  HarnessOptions h;
  h.os = o.os;
  h.network = o.network;
  h.saveDir = o.saveDir;
  if (o.canvas) h.makeRenderer = testing_support::makeGameCanvas;
  return h;
}

// Every save file of the prize screen, as bytes (nullopt: no file).
struct SavedFiles {
  std::optional<std::string> likes, coins, album;
  bool operator==(const SavedFiles&) const = default;
};

class PrizeWorld {
public:
  explicit PrizeWorld(PrizeOptions o = {}, const std::filesystem::path* savedFrom = nullptr)
      : t(harnessOptions(o)) {
    if (savedFrom)
      std::filesystem::copy(*savedFrom, t.saveDir().path(),
                            std::filesystem::copy_options::recursive |
                                std::filesystem::copy_options::overwrite_existing);
    t.start();
    EXPECT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu" && !changing(); }, 2000));
    // Settled: the likes store has its fields.
    t.step(2);
    // A later launch: the first one offers the daily bonus on the prize screen.
    g().setting["run"] = 2;
  }

  Game& game() { return t.game(); }
  Globals& g() { return t.g(); }
  oLikesThingsController& store() { return *t->first<oLikesThingsController>(); }
  oDrpPrizeController* screen() { return t->first<oDrpPrizeController>(); }
  bool changing() { return t->exists<obj_free_res>() || t->exists<obj_swap_room>(); }

  // The shipped levels complete as listed, saved as photo mode leaves the level file.
  void completeLevels(const std::set<std::string>& keys) {
    for (auto& [key, record] : g().levelsData) record.complete = keys.contains(key);
    EXPECT_TRUE(saveLevelsData(game()));
  }
  // The first n levels in key order complete.
  void completeFirst(int n) {
    std::set<std::string> keys;
    for (const auto& [key, record] : g().levelsData)
      if (static_cast<int>(keys.size()) < n) keys.insert(key);
    completeLevels(keys);
  }
  // Collectibles received before: the first n of the category.
  void receive(W category, int n) {
    auto& list = store().receivedCollectibles[std::to_string(static_cast<int>(category))];
    list.clear();
    for (const stThing& th : scDressupGetThings(category))
      if (th.collection && static_cast<int>(list.size()) < n) list.push_back(th.attachmentIndex);
  }
  void receiveAll(W category) { receive(category, 99); }

  // The task screen of the level, the outfit, the photo; stops on the task screen.
  oDrpData& dress(const Play& p) {
    Globals& gl = g();
    gl.levelSeria = p.series;
    gl.levelIndex = p.index;
    LevelRecord& record = gl.levelsData.at(levelKey(p.series, p.index));
    for (std::string_view c : kLookCategories) record.finishDressup.things[std::string(c)] = kNone;
    for (const auto& [category, kind] : p.worn)
      record.finishDressup.things[scDrpGirlGetCategoryName(category)] = true;
    record.tags = p.tags;
    record.complete = false;
    go("rMgDressupTask");
    oDrpData& data = *t->first<oDrpData>();
    for (const auto& [category, kind] : p.worn) {
      const std::string name = scDrpGirlGetCategoryName(category);
      const stThing thing = thingOf(category, kind);
      data.checkedDressup[name] = thing.attachmentIndex;
      data.receivedLikes[name] = store().likesForThing(thing);
      data.lockType[name] = wornName(kind);
    }
    for (const auto& [tag, n] : p.tagsWorn) data.tagsNumber[tag] = n;
    if (p.girl) {
      auto& girl = t->create<oDrpGirl>(287.5f, 900, -50);
      girl.image_xscale = girl.image_yscale = 0.525f;
      t.step(1);
      girl.saveSprite = true;
      t.step(1);
    } else {
      data.spLevelFinishedGirl = t->sprites().fromImages({engine::Image(64, 128)}, 32, 64);
    }
    // The photo: the level complete and the level file saved.
    record.complete = true;
    EXPECT_TRUE(saveLevelsData(game()));
    return data;
  }

  // The whole road into the prize room; returns on the frame the room started.
  void play(const Play& p) {
    dress(p);
    coinsBefore = fileCoins();
    room_goto_ext(game(), "rMgDressupPrize", kEffectCrossFade, true);
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rMgDressupPrize"; }, 20));
    roomStart = t->frameCount();
    if (const oDrpPrizeController* c = screen()) lastCategory = c->eventArg1();
  }

  void go(const char* room) {
    room_goto_ext(game(), room, kEffectNone, true);
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == room; }, 20)) << room;
    t.step(2);
  }

  // Frames since the prize room started.
  long since() { return static_cast<long>(t->frameCount() - roomStart); }
  // Runs until `frame` frames after the room started.
  void runTo(long frame) {
    while (since() < frame) t.step();
  }

  int fileCoins() {
    auto m = engine::ProtectedMap::load(t->files(), kCoinFile);
    return m ? m->value("amount", 0) : 0;
  }
  std::optional<nlohmann::json> likesFile() {
    return engine::ProtectedMap::load(t->files(), kLikesThingsFile);
  }
  std::optional<nlohmann::json> albumFile() {
    return engine::ProtectedMap::load(t->files(), "album/photoData.json");
  }
  SavedFiles saved() {
    return {t.readSaved(kLikesThingsFile), t.readSaved(kCoinFile), t.readSaved("album/photoData.json")};
  }

  // The analytics attribute texts sent under a category, in order.
  std::vector<std::string> events(std::string_view category) {
    return testing_support::eventAttributes(t, category);
  }
  // The events of the current level's category whose attributes start with the action.
  int count(std::string_view action, std::string category = "") {
    if (category.empty()) category = lastCategory;
    int n = 0;
    for (const std::string& e : events(category))
      n += e.find("\"" + std::string(action) + "\"") != std::string::npos;
    return n;
  }

  TestGame t;
  int coinsBefore = 0;
  std::uint64_t roomStart = 0;
  std::string lastCategory;
};

// Where the tests keep pictures for a look by eye (the build tree's test_output/levels).
inline std::filesystem::path outputDir() { return testing_support::testOutputDir("levels"); }
inline void keepPng(const std::string& file, const engine::Image& img) {
  ASSERT_TRUE(testing_support::savePng(img, "levels", file));
}

}  // namespace prize_test
