// The current level object: where it lives along the road of one level and a row of levels,
// which record it plays, the next incomplete level, the walking order of a level's categories,
// the visit's analytics category and the outfit summary.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/catalogue/wear_categories.hpp"
#include "dressup/level/oDrpData.hpp"
#include "engine/platform/analytics.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/startup/obj_start.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TestGame;
using W = WearCategory;

// Series 0..5 with five levels each, on the beach; the listed keys complete (or, with
// `onlyIncomplete`, every other key complete).
LevelsData grid(const std::set<std::string>& keys, bool onlyIncomplete = false) {
  LevelsData levels;
  for (int s = 0; s < 6; ++s)
    for (int i = 0; i < 5; ++i) {
      LevelRecord r = newLevelRecord();
      r.index = i;
      r.series = s;
      r.background = "beach.png";
      const std::string key = levelKey(s, i);
      // The comparison flips the listed keys' meaning: `grid({"5_2"}, true)` leaves 5_2 as the one
      // incomplete level, `grid({})` makes every level incomplete and `grid({}, true)` makes every
      // level complete.
      r.complete = keys.contains(key) != onlyIncomplete;
      levels[key] = r;
    }
  return levels;
}

// The key of the record the object plays; "" for one outside the records.
std::string playedKey(TestGame& t, const oDrpData& d) {
  // Records are matched by address, not by content, so a key comes back only while `d.level`
  // points into the global table itself; an equal copy would give "".
  for (auto& [key, record] : t.g().levelsData)
    if (&record == d.level) return key;
  return "";
}

// Every per-visit record holds its start value.
void expectFreshVisit(const oDrpData& d) {
  // `at` throws on a key that is absent, so these loops also prove that each category and look
  // colour has an entry. The size checks further down then rule out extra entries.
  for (W c : kWearCategories) {
    const std::string name = scDrpGirlGetCategoryName(c);
    EXPECT_EQ(d.checkedDressup.at(name), kNone) << name;
    EXPECT_TRUE(d.checkedTags.at(name).empty()) << name;
    EXPECT_EQ(d.receivedLikes.at(name), 0) << name;
    EXPECT_EQ(d.lockType.at(name), "") << name;
  }
  for (std::string_view key : kLookColours) EXPECT_EQ(d.checkedDressup.at(std::string(key)), kNone);
  EXPECT_EQ(d.checkedDressup.size(), 28u);
  EXPECT_EQ(d.tagsNumber.size(), 16u);
  for (const auto& [tag, n] : d.tagsNumber) EXPECT_EQ(n, 0) << tag;
}

// A started desktop game on the main menu with the grid's records.
struct LevelWorld {
  TestGame t;
  explicit LevelWorld(const LevelsData& levels) {
    t.start();
    t.stepUntil([&] { return t->roomName() == "rm_menu"; }, 20);
    // The records go in once the menu is up and before any test enters a task screen, so the level
    // object made there reads the grid.
    t.g().levelsData = levels;
    // With the tutorial on, `eventArg1` would get a "tutorial_" prefix and the names expected by
    // the tests would not match. The analytics test sets the flag again for itself.
    t.g().showTutor = false;
  }
  // Goes to the room as the screens do and runs until its third frame.
  void go(const char* room, bool purge = true) {
    room_goto_ext(t.game(), room, kEffectNone, purge);
    arrive(room);
  }
  void arrive(const char* room) {
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == room; }, 20)) << room;
    // One and only one level object from the screen's first frame on (or none).
    firstFrameCount = t->count<oDrpData>();
    // The count above is taken before these steps, so a second object that removed itself soon
    // after the room starts would still be noticed.
    t.step(2);
  }
  // -1 is a value no count can give, so a step whose room was never reached cannot pass for one
  // with no level object.
  int firstFrameCount = -1;
};

// The steps share one running game and build on each other: each starts from the room, the
// position and the choices the previous one left, so their order cannot be changed freely.
TEST(DrpData, LivesFromTheTaskScreenToThePrizeScreenAndThroughARowOfLevels) {
  LevelWorld w(grid({"2_3", "2_4"}));
  TestGame& t = w.t;
  struct Step {
    const char* what;
    std::function<void(LevelWorld&)> go;
    bool alive;
    bool sameObject;      // the object of the step before
    const char* key;      // the record played
    const char* eventArg1;
    bool chosen = false;  // the dress-up screen's choices and snapshot are still there
  };
  const std::vector<Step> steps = {
      {"menu -> task at (2, 3): its record, complete or not",
       [](LevelWorld& w) {
         // 2_3 is already complete in the grid, yet it is the record expected: coming from the
         // menu, the chosen position is played as it is. The analytics name counts from one, so
         // index 3 gives "wikend_4".
         w.t.g().levelSeria = 2;
         w.t.g().levelIndex = 3;
         w.go("rMgDressupTask");
       },
       true, false, "2_3", "wikend_4"},
      {"task -> dress-up", [](LevelWorld& w) { w.go("rMgDressupMain"); }, true, true, "2_3",
       "wikend_4"},
      {"the pause dialog's replay: the same level afresh",
       [](LevelWorld& w) {
         w.t->room_restart();
         w.arrive("rMgDressupMain");
       },
       true, true, "2_3", "wikend_4"},
      {"dress-up -> purge -> prize", [](LevelWorld& w) { w.go("rMgDressupPrize"); }, true, true,
       "2_3", "wikend_4", true},
      {"prize -> next task: the next incomplete level after (2, 4)",
       [](LevelWorld& w) {
         // 2_4 is complete too, so the search leaves series 2 and stops at 3_0, the first level of
         // a series with nothing complete.
         w.t.g().levelIndex = 4;  // the prize screen moves the position on
         w.go("rMgDressupTask");
       },
       true, true, "3_0", "winterSpring_1"},
      {"task -> menu", [](LevelWorld& w) { w.go("rm_menu"); }, false, false, "", ""},
      {"menu -> album", [](LevelWorld& w) { w.go("rAlbum", false); }, false, false, "", ""},
      {"album -> task at (4, 2)",
       [](LevelWorld& w) {
         w.t.g().levelSeria = 4;
         w.t.g().levelIndex = 2;
         w.go("rMgDressupTask", false);
       },
       true, false, "4_2", "summerAutumn_3"},
      {"task -> shop", [](LevelWorld& w) { w.go("rm_shop", false); }, false, false, "", ""},
  };
  // Both values outlive a step: `previous` tells whether the object is the same one, and
  // `background` lets a step without an object check that the last object's sprite was freed.
  engine::InstanceId previous{};
  engine::SpriteId background{};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.go(w);
    EXPECT_EQ(w.firstFrameCount, s.alive ? 1 : 0);
    oDrpData* d = t.find<oDrpData>();
    ASSERT_EQ(d != nullptr, s.alive);
    if (!d) {
      EXPECT_FALSE(t->sprites().exists(background)) << "the background went with the object";
      // Clearing the id makes the next living object count as a new one, as the step from the
      // album to the task expects.
      previous = {};
      continue;
    }
    EXPECT_EQ(d->id() == previous, s.sameObject);
    previous = d->id();
    EXPECT_EQ(playedKey(t, *d), s.key);
    EXPECT_EQ(d->eventArg1, s.eventArg1);
    // The object must refer to the global table and not to a copy, or a level completed during the
    // visit would not show up in the records.
    EXPECT_EQ(d->levels, &t.g().levelsData);
    EXPECT_EQ(d->levelCategories, oDrpData::fnGetLevelCategories(*d->level));
    background = d->spLevelBackground;
    const engine::SpriteInfo* info = t->sprites().info(background);
    ASSERT_NE(info, nullptr) << "purges keep the level's background";
    EXPECT_FLOAT_EQ(info->xorigin, info->width / 2.0f);
    EXPECT_FLOAT_EQ(info->yorigin, info->height / 2.0f);
    if (s.chosen) {
      EXPECT_EQ(d->checkedDressup.at("top"), 12);
      EXPECT_EQ(d->checkedDressup.at("hairColor"), 0x00FF00);
      EXPECT_EQ(d->checkedTags.at("top"), std::vector<StyleTag>{StyleTag::cute});
      EXPECT_TRUE(t->sprites().exists(d->spLevelFinishedGirl)) << "the prize photo shows her";
    } else {
      expectFreshVisit(*d);
      EXPECT_FALSE(d->spLevelFinishedGirl.valid());
    }

    // The player dresses the girl and takes her photo on the dress-up screen.
    if (t->roomName() == "rMgDressupMain") {
      // These are written after the step's checks, so the following step judges them: the replay
      // must have cleared them, the prize screen must still have them, and the next task must
      // start without them although the object is the same.
      d->checkedDressup["top"] = 12;
      d->checkedDressup["hairColor"] = 0x00FF00;
      d->checkedTags["top"] = {StyleTag::cute};
      d->receivedLikes["top"] = 5;
      d->lockType["top"] = "free";
      d->tagsNumber["cute"] = 1;
      d->spLevelFinishedGirl =
          t->sprites().fromImages({engine::Image(8, 8)}, 4, 4);
      // `level` points into the global table, so this marks the record itself as complete.
      d->level->complete = true;
    }
  }
}

TEST(DrpData, RestartFreesTheGirlSnapshotAndKeepsTheChoicesOfNoOtherVisit) {
  LevelWorld w(grid({}));
  w.t.g().levelSeria = 1;
  w.t.g().levelIndex = 2;
  w.go("rMgDressupTask");
  w.go("rMgDressupMain");
  // The pointer is used again after the restart. That works because a restart keeps the same
  // object, which the test above checks by its id.
  oDrpData* d = w.t.find<oDrpData>();
  ASSERT_NE(d, nullptr);
  const engine::SpriteId girl = w.t->sprites().fromImages({engine::Image(8, 8)}, 4, 4);
  // Both ids are copied before the restart because the object's own fields change with it; only
  // the copies can still ask whether the old sprites exist.
  const engine::SpriteId oldBackground = d->spLevelBackground;
  d->spLevelFinishedGirl = girl;
  d->checkedDressup["lip"] = 3;
  w.t->room_restart();
  w.arrive("rMgDressupMain");
  EXPECT_FALSE(w.t->sprites().exists(girl));
  EXPECT_FALSE(w.t->sprites().exists(oldBackground)) << "the old background is freed";
  EXPECT_TRUE(w.t->sprites().exists(d->spLevelBackground));
  EXPECT_EQ(d->checkedDressup.at("lip"), kNone);
  EXPECT_EQ(playedKey(w.t, *d), "1_2");
}

TEST(DrpData, ABackgroundThatCannotBeLoadedGivesThePlaceholder) {
  LevelsData levels = grid({});
  levels["0_0"].background = "no such picture.png";
  levels["0_1"].background = "";
  for (const char* key : {"0_0", "0_1"}) {
    SCOPED_TRACE(key);
    LevelWorld w(levels);
    w.t.g().levelSeria = 0;
    // The third character of the key is the level index, so "0_1" gives 1. This holds for
    // one-digit series and indexes only.
    w.t.g().levelIndex = key[2] - '0';
    w.go("rMgDressupTask");
    const oDrpData* d = w.t.find<oDrpData>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->spLevelBackground, sprGear(w.t.game()));
    // Going to the menu ends the level object, and with it an ordinary level background is freed.
    // The placeholder must survive that same cleanup.
    w.go("rm_menu");
    EXPECT_TRUE(w.t->sprites().exists(sprGear(w.t.game()))) << "the placeholder is never freed";
  }
}

TEST(DrpData, NextIncompleteLevel) {
  struct Case {
    const char* name;
    LevelsData levels;
    int series, index;
    const char* found;  // the record returned, which is the new position
  };
  LevelsData shortSeries = grid({"1_0", "1_1", "1_2"});
  // Series 1 keeps three complete records and two gaps. Starting at 1_1 the search passes 1_1 and
  // 1_2 as complete and 1_3 and 1_4 as absent, and so reaches 2_0.
  shortSeries.erase("1_3");
  shortSeries.erase("1_4");
  LevelsData winter = grid({}, true);
  // This record lies beyond the six series of the grid, which are all complete here. The expected
  // answer is therefore the given position, just as when there is nothing left to play.
  winter["6_0"] = newLevelRecord();
  const Case cases[] = {
      {"the given position itself", grid({}), 2, 3, "2_3"},
      {"series 0 all complete, series 1 untouched", grid({"0_0", "0_1", "0_2", "0_3", "0_4"}), 1,
       0, "1_0"},
      {"every level complete: the given position", grid({}, true), 3, 2, "3_2"},
      {"series 5 before the wrap", grid({"5_2"}, true), 4, 3, "5_2"},
      {"wrap from series 5 to series 0", grid({"0_1", "0_3"}, true), 5, 4, "0_1"},
      {"earlier levels of the series come last", grid({"3_1"}, true), 3, 2, "3_1"},
      {"positions without a record are passed", shortSeries, 1, 1, "2_0"},
      {"the switched-off winter series is not searched", winter, 5, 0, "5_0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.startAt("rm_menu");
    setupStartTables(t.game());
    t.g().levelsData = c.levels;
    oDrpData& d = t->create<oDrpData>(0, 0, 0);
    const LevelRecord* found = d.fnGetNextUncompleteLevel(c.series, c.index);
    // Comparing addresses shows that the result is the entry in the global table and not a copy of
    // it.
    EXPECT_EQ(found, &t.g().levelsData.at(c.found));
    // The start is passed in as arguments and the test does not write these globals itself, so
    // this checks the second result of the call: the position is moved to the level found.
    EXPECT_EQ(levelKey(t.g().levelSeria, t.g().levelIndex), c.found);
  }
}

TEST(DrpData, TaskCategoriesInWalkingOrder) {
  struct Case {
    std::vector<const char*> asked;
    std::vector<W> clothe, makeup, accessory;
  };
  // The names are asked in an order other than the walking order, so the result cannot simply
  // follow the input. Hair belongs to the clothes and print to the accessories.
  const Case cases[] = {
      {{"hair", "lip", "top"}, {W::top, W::hair}, {W::lip}, {}},
      {{}, {}, {}, {}},
      {{"bracelet", "eyes", "print", "brow", "dress"}, {W::dress}, {W::brow, W::eyes},
       {W::print, W::bracelet}},
      {{"top",   "bottom", "full",    "dress",  "shoes",   "brow",     "lashes",  "lashesShad",
        "eyes",  "lip",    "hair",    "print",  "glasses", "bezel",    "earring", "necklace",
        "bracelet"},
       {W::top, W::bottom, W::full, W::dress, W::shoes, W::hair},
       {W::brow, W::lashes, W::lashesShad, W::eyes, W::lip},
       {W::print, W::glasses, W::bezel, W::earring, W::necklace, W::bracelet}},
  };
  for (const Case& c : cases) {
    LevelRecord r = newLevelRecord();
    for (const char* name : c.asked) r.finishDressup.things[name] = true;
    // The start look names things too; only the task look counts.
    r.startDressup.things["glasses"] = 4;
    // An entry can exist and still ask for nothing: with `kNone` as its value the necklace must
    // not appear, and all four lists stay empty.
    if (c.asked.empty()) r.finishDressup.things["necklace"] = kNone;
    const LevelCategories got = oDrpData::fnGetLevelCategories(r);
    // The full walk is the three groups joined in the order clothes, make-up, accessories; hair,
    // lip and top asked together give top, hair, lip.
    std::vector<W> everyone = c.clothe;
    everyone.insert(everyone.end(), c.makeup.begin(), c.makeup.end());
    everyone.insert(everyone.end(), c.accessory.begin(), c.accessory.end());
    EXPECT_EQ(got, (LevelCategories{c.clothe, c.makeup, c.accessory, everyone}))
        << c.asked.size() << " asked";
  }
}

TEST(DrpData, AnalyticsCategoryOfTheVisit) {
  struct Case {
    int series, index;
    bool tutorial;
    const char* eventArg1;
  };
  const Case cases[] = {
      {0, 0, false, "animals_1"},
      {0, 0, true, "tutorial_animals_1"},
      {4, 0, false, "summerAutumn_1"},
      {5, 4, true, "tutorial_parks_5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eventArg1);
    LevelWorld w(grid({}));
    // The flag has to be set after the constructor, which turns it off, and before the task screen
    // is entered, where the level object builds its category.
    w.t.g().showTutor = c.tutorial;
    w.t.g().levelSeria = c.series;
    w.t.g().levelIndex = c.index;
    w.go("rMgDressupTask");
    EXPECT_EQ(w.t.find<oDrpData>()->eventArg1, c.eventArg1);
  }
}

// The attribute texts of the events sent under the category, in order (one report per event).
std::vector<std::string> eventsOf(TestGame& t, const std::string& category) {
  // The cast to a reference throws if the game runs with any other analytics class, so a wrong
  // setup ends the test instead of giving an empty list.
  const auto& analytics = dynamic_cast<const engine::SimulatedAnalytics&>(t->analytics());
  const std::string name = analyticsNamePrefix(t.game(), category) + "all_sessions";
  std::vector<std::string> out;
  for (const engine::AnalyticsEvent& e : analytics.events())
    if (e.name == name) out.push_back(e.attributes);
  return out;
}

TEST(DrpData, OutfitSummary) {
  const std::string clothes = R"({"12_photo_mode+clothes_category":)";
  // Four events are expected whatever was chosen, in this order and with zeros included; the
  // numbers are sent as text.
  auto counts = [&](int free, int reward, int collection, int paid) {
    return std::vector<std::string>{
        clothes + R"({"free":")" + std::to_string(free) + "\"}}",
        clothes + R"({"reward":")" + std::to_string(reward) + "\"}}",
        clothes + R"({"collection":")" + std::to_string(collection) + "\"}}",
        clothes + R"({"paid":")" + std::to_string(paid) + "\"}}"};
  };
  struct Case {
    const char* name;
    std::map<std::string, std::string> locks;
    std::map<std::string, int> tags;
    std::vector<std::string> events;
  };
  // The locks show how things are counted: "free" as free, "ads" as reward, "collection" as
  // collection and "buy" as paid. "monet" adds to none of the four, so the first case has four
  // things but counts that sum to three.
  std::vector<Case> cases = {
      {"two free things, one video thing and one coin thing",
       {{"top", "free"}, {"bottom", "free"}, {"shoes", "ads"}, {"hair", "monet"}},
       {{"warm", 1}, {"cute", 2}},
       counts(2, 1, 0, 0)},
      {"collectibles and an always-open thing",
       {{"lip", "collection"}, {"eyes", "collection"}, {"dress", "buy"}},
       {{"christmas", 3}},
       counts(0, 0, 2, 1)},
      {"nothing chosen", {}, {}, counts(0, 0, 0, 0)},
  };
  // Tags follow the four counts, one event for each tag with a count above zero and in
  // alphabetical order, so cute comes before warm. Tags left at zero send nothing, as the last
  // case shows.
  cases[0].events.push_back(R"({"12_photo_mode+tags":{"cute":"2"}})");
  cases[0].events.push_back(R"({"12_photo_mode+tags":{"warm":"1"}})");
  cases[1].events.push_back(R"({"12_photo_mode+tags":{"christmas":"3"}})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelWorld w(grid({}));
    w.t.g().levelSeria = 1;
    w.t.g().levelIndex = 0;
    w.go("rMgDressupTask");
    w.go("rMgDressupMain");
    oDrpData* d = w.t.find<oDrpData>();
    ASSERT_NE(d, nullptr);
    // The summary is driven by these two tables alone, so they are filled directly and no thing
    // has to be chosen on the screen.
    for (const auto& [category, lock] : c.locks) d->lockType[category] = lock;
    for (const auto& [tag, n] : c.tags) d->tagsNumber[tag] = n;
    // Entering the two screens may already have sent events under this category, so only those
    // added after this point are compared.
    const std::size_t before = eventsOf(w.t, "jorney_1").size();
    d->fnSendDressupEvents();
    const std::vector<std::string> all = eventsOf(w.t, "jorney_1");
    // Comparing whole lists checks the order and the number of events as well as their texts, so
    // an extra event fails too.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
              c.events);
  }
}

}  // namespace
