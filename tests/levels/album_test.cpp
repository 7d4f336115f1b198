// The album: photos newest first with their likes and tags, the entries it leaves out (no
// portrait, a level the level data no longer has, an unreadable entry or file), the list's
// limits, the next-game search, the buttons and the back key, the timers and the menu button.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "dressup/level/oDrpData.hpp"
#include "frame/widgets/oHelp.hpp"
#include "frame/widgets/oInstancePulse.hpp"
#include "frame/widgets/oScrollVertical.hpp"
#include "levels/album/oAlbumBackBtn.hpp"
#include "levels/album/oAlbumController.hpp"
#include "levels/album/oAlbumNextGameBtn.hpp"
#include "levels/album/oAlbumPhoto.hpp"
#include "levels/album/oAlbumReplayBtn.hpp"
#include "levels/album/oAlbumTag.hpp"
#include "levels/album/oMenuAlbumBtn.hpp"
#include "levels/menu/oMenuBottomBar.hpp"
#include "levels/menu/oMenuTopBar.hpp"
#include "levels_fixture.hpp"

namespace {

using namespace levels_test;

// A booted game whose album holds these entries, a portrait for each unless told otherwise.
struct Album {
  // The album and the portraits are written after boot and before open(), because the album room
  // reads them while it opens. A portrait is stored under its entry's series and index, while
  // withoutPortrait holds positions in the entries list, so {1} leaves out the second entry
  // whatever its level is.
  explicit Album(const std::vector<AlbumEntry>& entries, const std::vector<int>& withoutPortrait = {}) {
    bootToMenu(t);
    writeAlbum(t, entries);
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (std::find(withoutPortrait.begin(), withoutPortrait.end(), static_cast<int>(i)) == withoutPortrait.end())
        writePortrait(t, entries[i].series, entries[i].index);
  }
  // Goes to the album room and runs three steps, so the room change and the creation of the photos
  // are over before a test looks. Whatever a test wants the opening to see, such as completed
  // levels or a damaged file, has to be set before this call.
  void open() {
    t->room_goto(t->roomId("rAlbum"));
    t.step(3);
  }
  // Photos come in the order the game walks them, which the tests take as creation order, oldest
  // first. The pointers belong to the game and are good only while the album room is open.
  std::vector<oAlbumPhoto*> photos() {
    std::vector<oAlbumPhoto*> out;
    t->forEach<oAlbumPhoto>([&](oAlbumPhoto& p) { out.push_back(&p); });
    return out;
  }
  // Looks a photo up by its entry key and not by its place in the list, because the two differ
  // once an entry has been left out. Gives null when that entry has no photo.
  oAlbumPhoto* photo(int index) {
    for (oAlbumPhoto* p : photos())
      if (p->index == index) return p;
    return nullptr;
  }
  TestGame t;
};

// No tags at all (nullopt) is a different case from a tags text that cannot be read, and
// TagsStandUnderThePhotoInTheirOwnOrder tries both.
AlbumEntry entry(int series, int index, int likes = 30, std::optional<std::string> tags = std::nullopt) {
  return {series, index, likes, std::move(tags)};
}

TEST(Album, PhotosStandNewestFirstAndLeaveOutWhatCannotBeShown) {
  struct Case {
    const char* name;
    std::vector<AlbumEntry> entries;
    std::vector<int> withoutPortrait;
    // Entry key -> y, in photo creation order (oldest first).
    std::vector<std::pair<int, float>> shown;
    // Console lines expected from the opening. An entry without a portrait is dropped silently,
    // while one whose level is gone is reported once.
    int skippedLines;
  };
  // The newest photo stands at y 512 and each older one 680 lower, giving 512, 1192 and 1872 for
  // three. A left-out entry leaves no gap: without entry 1, photo 0 moves up from 1872 to 1192,
  // yet keeps its key 0.
  const Case cases[] = {
      {"all three", {entry(0, 0), entry(0, 1), entry(1, 2)}, {}, {{0, 1872}, {1, 1192}, {2, 512}}, 0},
      {"one without portrait", {entry(0, 0), entry(0, 1), entry(1, 2)}, {1}, {{0, 1192}, {2, 512}}, 0},
      {"a level no longer there", {entry(0, 0), entry(9, 0), entry(1, 2)}, {}, {{0, 1192}, {2, 512}}, 1},
      {"empty", {}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Album a(c.entries, c.withoutPortrait);
    // Drops what boot printed, so the count of "album: " lines below covers the opening alone.
    a.t->console().clear();
    a.open();
    const auto photos = a.photos();
    ASSERT_EQ(photos.size(), c.shown.size());
    for (std::size_t k = 0; k < photos.size(); ++k) {
      // The expected key doubles as the position in entries, which ties the photo to the level it
      // was written with even when its neighbours are missing.
      const AlbumEntry& e = c.entries[static_cast<std::size_t>(c.shown[k].first)];
      EXPECT_EQ(photos[k]->index, c.shown[k].first);
      EXPECT_FLOAT_EQ(photos[k]->x, kCx);
      EXPECT_FLOAT_EQ(photos[k]->y, c.shown[k].second);
      EXPECT_EQ(photos[k]->levelSeria, e.series);
      EXPECT_EQ(photos[k]->levelIndex, e.index);
      EXPECT_EQ(photos[k]->depth(), -50);
      EXPECT_TRUE(a.t->sprites().exists(photos[k]->spGirl));
      EXPECT_TRUE(a.t->sprites().exists(photos[k]->likesSprite()));
    }
    int skipped = 0;
    for (const std::string& line : a.t->console().lines()) skipped += line.starts_with("album: ");
    EXPECT_EQ(skipped, c.skippedLines);
    EXPECT_EQ(a.t->exists<oScrollVertical>(), !photos.empty()) << "no scroll without photos";
    EXPECT_TRUE(a.t->exists<oMenuTopBar>() && a.t->exists<oMenuBottomBar>() && a.t->exists<oAlbumBackBtn>());
    EXPECT_FALSE(a.t.logged("sprite load error"));
  }
}

TEST(Album, DamagedFileOrEntryReadsAsMissingAndTheFileIsKeptAside) {
  {
    Album a({entry(0, 0), entry(0, 1)});
    // Overwrites the good album that the constructor wrote, so the room meets text it cannot read.
    // The result has to be an empty album that can still be left, with the unreadable text kept
    // under the same name plus ".bad".
    ASSERT_TRUE(a.t->files().writeText(kAlbumFile, "EKVM1 12 00000000\nbroken\n"));
    a.open();
    EXPECT_TRUE(a.photos().empty());
    EXPECT_TRUE(a.t->files().existsInSave(std::string(kAlbumFile) + ".bad"));
    EXPECT_TRUE(a.t->exists<oAlbumNextGameBtn>() && a.t->exists<oAlbumBackBtn>());
  }
  {
    Album a({entry(0, 0), entry(0, 1)});
    // Here the file itself is sound, saved through ProtectedMap, and the damage is inside: key 0
    // holds a string and key 2 an array. Key 1 alone gives a photo, which keeps index 1 but takes
    // the newest photo's place at the centre.
    nlohmann::json map = {{"0", "not an entry"}, {"1", entry(0, 1).toJson()}, {"2", {1}}};
    ASSERT_TRUE(engine::ProtectedMap::save(a.t->files(), kAlbumFile, map));
    a.open();
    ASSERT_EQ(a.photos().size(), 1u);
    EXPECT_EQ(a.photos()[0]->index, 1);
    EXPECT_FLOAT_EQ(a.photos()[0]->y, kCy);
  }
}

TEST(Album, TagsStandUnderThePhotoInTheirOwnOrder) {
  struct Case {
    std::optional<std::string> text;
    std::vector<std::pair<std::string, int>> tags;
    std::vector<std::pair<float, float>> places;
  };
  // Tags stand two to a row, at x offsets -160 and 10, with the second row 34 lower (275, then
  // 309). A third tag alone in its row moves to -80. "vibrant" before "cool" shows that the order
  // of the text is kept and not sorted by name, and "warm" shows that a count of 0 still gets a
  // tag. Text that is not JSON gives a photo without tags.
  const Case cases[] = {
      {std::nullopt, {}, {}},
      {R"({"cute":1})", {{"cute", 1}}, {{-160, 275}}},
      {R"({"vibrant":2,"cool":1})", {{"vibrant", 2}, {"cool", 1}}, {{-160, 275}, {10, 275}}},
      {R"({"vibrant":2,"cool":1,"classic":3})",
       {{"vibrant", 2}, {"cool", 1}, {"classic", 3}},
       {{-160, 275}, {10, 275}, {-80, 309}}},
      {R"({"warm":0,"glam":4,"cozy":1,"light":2})",
       {{"warm", 0}, {"glam", 4}, {"cozy", 1}, {"light", 2}},
       {{-160, 275}, {10, 275}, {-160, 309}, {10, 309}}},
      {"not json", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<none>"));
    Album a({entry(0, 2, 47, c.text)});
    a.open();
    ASSERT_EQ(a.photos().size(), 1u);
    const oAlbumPhoto& photo = *a.photos()[0];
    std::vector<oAlbumTag*> tags;
    a.t->forEach<oAlbumTag>([&](oAlbumTag& tag) { tags.push_back(&tag); });
    ASSERT_EQ(tags.size(), c.tags.size());
    for (std::size_t t = 0; t < tags.size(); ++t) {
      EXPECT_EQ(tags[t]->tagName, c.tags[t].first);
      EXPECT_EQ(tags[t]->tagNumber, c.tags[t].second);
      EXPECT_FLOAT_EQ(tags[t]->x, photo.x + c.places[t].first);
      EXPECT_FLOAT_EQ(tags[t]->y, photo.y + c.places[t].second);
      EXPECT_EQ(tags[t]->depth(), -55);
      EXPECT_TRUE(a.t->sprites().exists(tags[t]->spTag) && a.t->sprites().exists(tags[t]->spCount));
    }
    EXPECT_EQ(photo.likes, 47);
    EXPECT_FALSE(a.t.logged("sprite load error"));
  }
}

TEST(Album, TheListRunsFromTheNewestPhotoToTheOldestAtTheCentre) {
  Album a({entry(0, 0, 30, R"({"cute":1})"), entry(0, 1), entry(1, 2)});
  a.open();
  oAlbumPhoto* oldest = a.photo(0);
  oAlbumPhoto* newest = a.photo(2);
  auto* replay = a.t.find<oAlbumReplayBtn>();
  auto* tag = a.t.find<oAlbumTag>();
  // Distances are taken before any drag, to be compared once the list has moved. They are measured
  // from the oldest photo, the one entry here that has a tag.
  const float replayDy = replay->y - oldest->y, tagDy = tag->y - oldest->y;
  // Further down from the start: one step at most.
  a.t.drag(100, 300, 100, 700, 40);
  a.t.step(30);
  // The drag covers 400 in 40 steps, which is 10 a step, and that is the overrun allowed past the
  // centre.
  EXPECT_LE(newest->y, kCy + 10);
  // All the way up: the oldest stops at the centre, within one step.
  for (int i = 0; i < 4; ++i) a.t.drag(100, 900, 100, 200, 70);
  a.t.step(60);
  // Four drags of 700 are far more than the 1360 between the oldest and the newest photo, so the
  // limit is what stops the list. At 700 in 70 steps a step is again 10, and the bound of 11
  // leaves 1 to spare.
  EXPECT_LT(oldest->y, kCy);
  EXPECT_GT(oldest->y, kCy - 11);
  EXPECT_NEAR(newest->y, oldest->y - 1360, 0.01);
  // The replay buttons and the tags move with their photos.
  EXPECT_NEAR(replay->y - oldest->y, replayDy, 0.01);
  EXPECT_NEAR(tag->y - oldest->y, tagDy, 0.01);
}

TEST(Album, NextGameIsTheFirstPlayableLevelNotCompleted) {
  struct Case {
    const char* name;
    std::vector<std::string> complete;
    bool winterOn;
    int series, index;  // kNone: no next game
  };
  // Series 0 to 5 with five levels each, 30 keys in all. Series 6 is the winter one and stays
  // uncompleted, so it is the sole candidate in the last two cases.
  std::vector<std::string> allButWinter;
  for (int s = 0; s <= 5; ++s)
    for (int i = 0; i < 5; ++i) allButWinter.push_back(levelKey(s, i));
  // The search takes the first hole and not the level after the last completed one: with 1_0 and
  // 1_2 done, it gives 1_1.
  const Case cases[] = {
      {"fresh", {}, false, 0, 0},
      {"three of series 0", {"0_0", "0_1", "0_2"}, false, 0, 3},
      {"a gap", {"0_0", "0_1", "0_2", "0_3", "0_4", "1_0", "1_2"}, false, 1, 1},
      {"only the switched-off series left", allButWinter, false, kNone, kNone},
      {"winter on", allButWinter, true, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Album a({entry(0, 0)});
    for (const std::string& key : c.complete) a.t.g().levelsData.at(key).complete = true;
    // An entry in menuSerias is what makes series 6 playable. It must be there before open(),
    // since the search runs while the room opens.
    if (c.winterOn) a.t.g().menuSerias["6"] = "winter";
    a.open();
    // The result is left in the global levelSeria and levelIndex, and both are kNone when nothing
    // is found. The button exists only in the cases with a result.
    EXPECT_EQ(a.t.g().levelSeria, c.series);
    EXPECT_EQ(a.t.g().levelIndex, c.index);
    auto* next = a.t.find<oAlbumNextGameBtn>();
    ASSERT_EQ(next != nullptr, c.series != kNone);
    if (!next) continue;
    EXPECT_FLOAT_EQ(next->x, a.t.g().view_x + a.t.g().display_w - 70);
    EXPECT_FLOAT_EQ(next->y, a.t.g().view_y + a.t.g().display_h - 50);
    EXPECT_FLOAT_EQ(next->image_xscale, 0.8f);
  }
}

TEST(Album, ReplayNextGameBackAndTheBackKeyLeaveForTheRightPlace) {
  struct Way {
    const char* name;
    std::function<void(Album&)> leave;
    const char* room;
    int series, index;  // the level the task screen plays
    bool crossFade;
  };
  // Replay starts the photo's own level, 1_2, although it is completed. Next game gives 0_1,
  // because 0_0 is completed below. The two ways back to the menu are the ones with a cross-fade.
  const Way ways[] = {
      {"replay", [](Album& a) { press(a.t, *a.t->get<oAlbumReplayBtn>(a.photo(1)->replayBtn), 0); }, "rMgDressupTask", 1, 2, false},
      {"next game", [](Album& a) { press(a.t, *a.t.find<oAlbumNextGameBtn>(), 0); }, "rMgDressupTask", 0, 1, false},
      {"back", [](Album& a) { press(a.t, *a.t.find<oAlbumBackBtn>(), 0); }, "rm_menu", kNone, kNone, true},
      {"back key", [](Album& a) { a.t.step(11), a.t.pressBack(); }, "rm_menu", kNone, kNone, true},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    Album a({entry(0, 0), entry(1, 2)});
    a.t.g().levelsData.at("0_0").complete = true;
    a.t.g().levelsData.at("1_2").complete = true;
    a.open();
    EXPECT_EQ(events(a.t, "album"), std::vector<std::string>{ev(a.t, "album", {"enter"})});
    // Clears the room lines of boot and opening, so the list of rooms below starts with the
    // leaving. The events are kept, which is why the later check still finds "enter" before
    // "exit".
    a.t->console().clear();
    w.leave(a);
    bool crossFade = false;
    // The cross-fade object may be gone by the time the target room is ready, so its presence is
    // gathered on each check and not read at the end. Arrival also means that obj_free_res is
    // gone.
    ASSERT_TRUE(a.t.stepUntil([&] {
      crossFade |= a.t->exists<obj_swap_room>();
      return a.t->roomName() == w.room && !a.t->exists<obj_free_res>();
    }, 60));
    EXPECT_EQ(crossFade, w.crossFade);
    std::vector<std::string> rooms;
    for (const std::string& line : a.t->console().lines())
      if (line.starts_with("room: ")) rooms.push_back(line.substr(6));
    EXPECT_EQ(rooms, (std::vector<std::string>{"rm_free_res", w.room})) << "through the purge room";
    EXPECT_EQ(events(a.t, "album"), (std::vector<std::string>{ev(a.t, "album", {"enter"}), ev(a.t, "album", {"exit"})}));
    EXPECT_FALSE(a.t->exists<oAlbumController>());
    // The ways to the menu play no level, so there is no level data to look at.
    if (w.series == kNone) continue;
    a.t.step(2);
    auto* data = a.t.find<oDrpData>();
    ASSERT_TRUE(data);
    // Compares addresses: the task screen must point at the entry in the global level data itself,
    // and a copy with equal values would fail.
    EXPECT_EQ(data->level, &a.t.g().levelsData.at(levelKey(w.series, w.index)));
  }
}

TEST(Album, ASwitchedOffSeriesPhotoHasNoReplay) {
  Album a({entry(6, 1), entry(2, 0)});
  a.open();
  EXPECT_FALSE(a.photo(0)->replayBtn.valid());
  EXPECT_EQ(a.t->count<oAlbumReplayBtn>(), 1u);
  auto* replay = a.t->get<oAlbumReplayBtn>(a.photo(1)->replayBtn);
  ASSERT_TRUE(replay);
  // The portrait is 800 by 1400 drawn at 0.45, so 360 by 630. The button therefore stands 120
  // right of the photo's centre (180 - 60) and 195 below it (315 - 120).
  const float w = 800 * 0.45f, h = 1400 * 0.45f;
  EXPECT_FLOAT_EQ(replay->x, a.photo(1)->x + w / 2 - 60);
  EXPECT_FLOAT_EQ(replay->y, a.photo(1)->y + h / 2 - 120);
  EXPECT_EQ(replay->levelSeria, 2);
  EXPECT_EQ(replay->levelIndex, 0);
  EXPECT_TRUE(a.t->sprites().exists(a.photo(0)->spTitle)) << "the winter title still shows";
}

TEST(Album, TheNextButtonPulsesAfterTenSecondsAndTheHandShowsOnTheTutorial) {
  for (bool tutorial : {true, false}) {
    SCOPED_TRACE(tutorial);
    Album a({entry(0, 0)});
    a.open();
    a.t.g().showTutor = tutorial;
    auto* next = a.t.find<oAlbumNextGameBtn>();
    ASSERT_TRUE(next);
    // Ten seconds are 600 steps. open() has already run three, so after these 597 the pulse is
    // still missing, and the next step brings it.
    a.t.step(10 * 60 - 3);
    EXPECT_FALSE(a.t->exists<oInstancePulse>());
    a.t.step(1);
    ASSERT_EQ(a.t->count<oInstancePulse>(), 1u) << "the second request of the frame is refused";
    EXPECT_EQ(a.t.find<oInstancePulse>()->repeat_loop, 3);
    // A second wait of ten seconds brings the hand object, but only when the tutorial is on.
    a.t.step(10 * 60);
    EXPECT_EQ(a.t->exists<oHelp>(), tutorial);
    if (!tutorial) continue;
    // The hand object exists before it is seen: its show flag is checked after a further 602
    // steps, together with its target, the next-game button.
    a.t.step(10 * 60 + 2);
    EXPECT_TRUE(a.t.find<oHelp>()->show);
    EXPECT_EQ(a.t.find<oHelp>()->targetInstance, next->id());
  }
}

TEST(Album, MenuButtonOpensTheAlbumWithAPlainChange) {
  Album a({entry(0, 0)});
  auto& button = a.t->create<oMenuAlbumBtn>(a.t.g().view_x + 70, a.t.g().view_y + a.t.g().display_h - 45, -60);
  EXPECT_FLOAT_EQ(button.image_xscale, 0.5f);
  press(a.t, button, 7);
  ASSERT_EQ(a.t->roomName(), "rAlbum");
  // Unlike the ways out of the album, entering it from the menu goes neither through the purge
  // room nor through a cross-fade.
  EXPECT_FALSE(a.t->exists<obj_free_res>());
  EXPECT_FALSE(a.t->exists<obj_swap_room>());
  // The first tap is reported before the exit, and both name the album as the destination.
  EXPECT_EQ(events(a.t, "main_menu"), (std::vector<std::string>{ev(a.t, "main_menu", {"first_tap", "album"}),
                                                                ev(a.t, "main_menu", {"exit", "album"})}));
}

}  // namespace
