// The gift's three-hour cooldown: the end saved with its own day, the tile blocked or free when
// the shop opens again, the once-a-second tick down to the end, the desktop's R key, the re-read
// after a reward video, and files that cannot be read.
#include <optional>
#include <string>

#include "engine/data/files.hpp"
#include "gift_fixture.hpp"

using namespace shop_test;
using namespace shop_test::gift;

namespace {

constexpr int kSecond = engine::kRoomSpeed;

nlohmann::json endMap(int day, int hour, int min, int sec) {
  return {{"day", day}, {"hour", hour}, {"min", min}, {"sec", sec}};
}

// The gift tile's countdown as shown, or "free" when the tile is free and no timer runs.
std::string tileState(ShopWorld& w) {
  const obj_shopEntity* tile = w.tile(ShopTileType::gift);
  if (!tile) return "no tile";
  const obj_shopTimer* timer = giftTimer(w.t);
  if (!tile->isEntityBlocked) return timer ? "free, with a timer" : "free";
  if (tile->need_soon) return "soon";
  return timer ? timer->shownText() : "blocked without a timer";
}

}  // namespace

TEST(ShopGiftCooldown, BoughtThenReopened) {
  struct Case {
    const char* name;
    double bought;
    nlohmann::json file;  // what the purchase saves
    double reopened;
    const char* shown;  // the tile when the shop is open again
  };
  const Case cases[] = {
      {"bought 10:15:30, reopened at 12:00:00", june(15, 10, 15, 30), endMap(15, 13, 15, 30),
       june(15, 12, 0, 0), "01:15:30"},
      {"reopened at the very end, 13:15:30", june(15, 10, 15, 30), endMap(15, 13, 15, 30),
       june(15, 13, 15, 30), "00:00:00"},
      {"reopened at 13:15:31", june(15, 10, 15, 30), endMap(15, 13, 15, 30), june(15, 13, 15, 31), "free"},
      {"reopened at 13:20:00", june(15, 10, 15, 30), endMap(15, 13, 15, 30), june(15, 13, 20, 0), "free"},
      {"bought 21:00:00: the end is midnight, stored as hour 0 of the next day", june(15, 21, 0, 0),
       endMap(16, 0, 0, 0), june(15, 23, 30, 0), "00:30:00"},
      {"bought 21:00:00, reopened at 00:10:00 the next day", june(15, 21, 0, 0), endMap(16, 0, 0, 0),
       june(16, 0, 10, 0), "free"},
      {"bought 22:30:00, reopened at 00:10:00 the next day: it counts on past midnight",
       june(15, 22, 30, 0), endMap(16, 1, 30, 0), june(16, 0, 10, 0), "01:20:00"},
      {"bought 23:59:59: the seconds carry into the next day", june(15, 23, 59, 59), endMap(16, 2, 59, 59),
       june(16, 1, 0, 0), "01:59:59"},
      {"reopened a day later", june(15, 10, 15, 30), endMap(15, 13, 15, 30), june(16, 12, 0, 0), "free"},
      {"the clock put back 30 minutes", june(15, 12, 0, 0), endMap(15, 15, 0, 0), june(15, 11, 30, 0),
       "03:30:00"},
      {"the clock put back two hours", june(15, 12, 0, 0), endMap(15, 15, 0, 0), june(15, 10, 0, 0), "free"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w;
    addStore(w.t);
    w.t.clock().set(c.bought);
    w.openRoom();
    EXPECT_EQ(tileState(w), "free") << "never bought: no file";
    tapGift(w);
    EXPECT_EQ(timerFile(w.t), std::optional<nlohmann::json>(c.file));
    EXPECT_EQ(tileState(w), "03:00:00");
    reopenAt(w, c.reopened);
    EXPECT_EQ(tileState(w), c.shown);
    // A cooldown found over leaves its file for the next purchase to write over.
    EXPECT_EQ(timerFile(w.t), std::optional<nlohmann::json>(c.file));
  }
}

TEST(ShopGiftCooldown, TicksOnceASecondAndFreesTheTileOneSecondAfterZero) {
  ShopWorld w;
  addStore(w.t);
  w.t.clock().set(june(15, 10, 15, 30));
  w.openRoom();
  tapGift(w);
  // 03:00:00 for a second, then 02:59:59.
  const std::string first = tileState(w);
  int frames = 0;
  while (tileState(w) == first && frames < 2 * kSecond) {
    w.t.step();
    ++frames;
  }
  EXPECT_EQ(first, "03:00:00");
  EXPECT_EQ(tileState(w), "02:59:59");
  EXPECT_LE(frames, kSecond);
  EXPECT_GT(frames, kSecond - 8) << "the purchase's own frames come first";

  reopenAt(w, june(15, 13, 15, 30));
  ASSERT_EQ(tileState(w), "00:00:00");
  frames = 0;
  while (giftTimer(w.t) && frames < 2 * kSecond) {
    w.t.step();
    ++frames;
    if (giftTimer(w.t)) {
      EXPECT_EQ(tileState(w), "00:00:00");
    }
  }
  EXPECT_EQ(frames, kSecond) << "00:00:00 is shown for one second";
  EXPECT_EQ(tileState(w), "free");
  EXPECT_FALSE(w.t->files().existsInSave(kPrizeTimerFile)) << "a countdown run out deletes its file";
  EXPECT_TRUE(w.button(w.tile(ShopTileType::gift))->visible);
}

TEST(ShopGiftCooldown, TheRKeyEndsItOnTheDesktopOnly) {
  for (engine::OsType os : {engine::OsType::Desktop, engine::OsType::Android}) {
    const bool desktop = os == engine::OsType::Desktop;
    SCOPED_TRACE(desktop ? "desktop" : "android");
    ShopWorld w({.os = os, .ad = 0});
    addStore(w.t);
    writeTimerFile(w.t, endMap(15, 13, 0, 0));
    w.t.clock().set(june(15, 12, 0, 0));
    w.openRoom();
    ASSERT_EQ(tileState(w), "01:00:00");
    w.t.input().tapKey(engine::Key::R);
    w.t.step(2);
    EXPECT_EQ(tileState(w), desktop ? "free" : "01:00:00");
    EXPECT_EQ(w.t->files().existsInSave(kPrizeTimerFile), !desktop);
  }
}

TEST(ShopGiftCooldown, AVideoClosedWhileItRunsReadsTheFileAgain) {
  ShopWorld w;
  addStore(w.t);
  w.t.clock().set(june(15, 22, 30, 0));
  w.openRoom();
  tapGift(w);
  // The shop stays open past midnight; a video closing then takes the time from the clock.
  w.t.clock().set(june(16, 0, 10, 0));
  EXPECT_EQ(tileState(w), "03:00:00");
  w.t.postAsync({{"id", "iron_source"}, {"type", "reward"}, {"action", "close"}, {"sta", 1}});
  w.t.step();
  EXPECT_EQ(tileState(w), "01:20:00");
  // The tick starts a fresh second from the re-read.
  int frames = 0;
  while (tileState(w) == "01:20:00" && frames < 2 * kSecond) {
    w.t.step();
    ++frames;
  }
  EXPECT_EQ(tileState(w), "01:19:59");
  EXPECT_GE(frames, kSecond - 1);
  EXPECT_LE(frames, kSecond);
}

TEST(ShopGiftCooldown, FilesThatCannotBeReadCountAsNone) {
  struct Case {
    const char* name;
    std::optional<nlohmann::json> map;  // none: bytes that are no map file at all
    const char* shown;
    bool reported;  // one console line, and the file kept aside as "<file>.bad"
  };
  const Case cases[] = {
      {"no file", std::nullopt, "free", false},
      {"damaged bytes", std::nullopt, "free", true},
      {"a key missing", nlohmann::json{{"day", 15}, {"hour", 13}, {"min", 0}}, "free", true},
      {"a number as text", nlohmann::json{{"day", 15}, {"hour", "13"}, {"min", 0}, {"sec", 0}},
       "free", true},
      {"a fraction", nlohmann::json{{"day", 15}, {"hour", 13.5}, {"min", 0}, {"sec", 0}}, "free", true},
      {"a day of 40", endMap(40, 13, 0, 0), "free", true},
      {"a minute of 75", endMap(15, 13, 75, 0), "free", true},
      {"a negative second", endMap(15, 13, 0, -1), "free", true},
      {"an hour past 23, as an older game wrote it", endMap(15, 25, 0, 0), "free", false},
      {"the same day of the month, saved a month ago: the file has no month", endMap(15, 13, 0, 0),
       "01:00:00", false},
  };
  const std::string file(kPrizeTimerFile), bad = file + std::string(engine::Files::kBadSuffix);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w;
    addStore(w.t);
    const bool damaged = std::string(c.name) == "damaged bytes";
    if (c.map) writeTimerFile(w.t, *c.map);
    if (damaged) {
      ASSERT_TRUE(w.t->files().writeText(kPrizeTimerFile, "EKVM1 12 00000000\nnot a map\n"));
    }
    const std::optional<std::string> before = w.t.readSaved(file);
    w.t.clock().set(june(15, 12, 0, 0));
    w.openRoom();
    EXPECT_EQ(tileState(w), c.shown);
    int lines = 0;
    for (const std::string& l : w.t->console().lines())
      lines += l.find(file) != std::string::npos && l.find("settings: ") == 0;
    EXPECT_EQ(lines, c.reported ? 1 : 0);
    EXPECT_EQ(w.t.readSaved(bad), c.reported ? before : std::nullopt);
    // The tile is free and can be bought: the new cooldown writes a sound file.
    if (std::string(c.shown) != "free") continue;
    tapGift(w);
    EXPECT_EQ(timerFile(w.t), std::optional<nlohmann::json>(endMap(15, 15, 0, 0)));
  }
}
