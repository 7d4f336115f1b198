// What the prize screen saves when it opens and what a kill right after leaves behind, the album
// entries, the level it goes on to and the ways on: the next button (once, however often it is
// asked), the interstitial's curtain, the daily bonus of the first launch; and the screens that
// must not hang or divide by nothing.
#include <gtest/gtest.h>

#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/settings/get_setting.hpp"
#include "levels/gift/oDrpPrizePrizeBtn.hpp"
#include "levels/prize/oDrpPrizeLikesBar.hpp"
#include "levels/prize/oDrpPrizeLikesHeart.hpp"
#include "levels/prize/oDrpPrizeNextBtn.hpp"
#include "prize_fixture.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/bonus/obj_dailyBonusGetBtn.hpp"
#include "shop/bonus/obj_dailyBonusWindow.hpp"

using namespace prize_test;

namespace {


// A level missed (the target out of reach) with ads off: the next button comes alone.
void missWithoutAds(PrizeWorld& w) {
  w.g().ad = 0;
  for (W cat : {W::top, W::bottom, W::dress}) w.receiveAll(cat);
}

void waitAndTapNext(PrizeWorld& w) {
  ASSERT_TRUE(w.t.stepUntil([&] { return w.t->exists<oDrpPrizeNextBtn>(); }, 600));
  w.t.step(2);
  const oDrpPrizeNextBtn* next = w.t->first<oDrpPrizeNextBtn>();
  w.t.tap(next->x, next->y);
}

nlohmann::json albumEntry(int series, int index, int likes, const nlohmann::json& tags) {
  return nlohmann::json::array({series, index, likes, tags.dump()});
}

}  // namespace

TEST(PrizeSaved, WhenTheScreenOpensAndAfterAKill) {
  std::filesystem::path killedAt;
  testing_support::TempDir copy;
  int before = 0;
  std::vector<int> grantedTops;
  {
    PrizeWorld w;
    w.completeLevels({});
    w.store().superLikes = 2;
    w.play(fourFree());
    const oDrpPrizeController& s = *w.screen();
    ASSERT_EQ(s.finshLikes, 21);
    ASSERT_EQ(s.likesForPrize, 15);
    before = w.coinsBefore;
    // Everything the screen will ever pay or grant is saved in its first frame.
    auto likes = w.likesFile();
    ASSERT_TRUE(likes);
    EXPECT_EQ((*likes)["likes"], 0);
    EXPECT_EQ((*likes)["superLikes"], 0);
    EXPECT_EQ((*likes)["receivedPrizes"], "[-4]");
    EXPECT_EQ((*likes)["lastOpenThing2"], 90);
    EXPECT_EQ((*likes)["receivedCollectiblesTop"], "[90]");
    EXPECT_EQ(w.fileCoins(), before + 10 + 2 * (2 + 6));
    EXPECT_EQ(w.albumFile(),
              (nlohmann::json{{"0", albumEntry(0, 0, 21, {{"cute", 1}})}}));
    EXPECT_EQ(w.g().coins, before) << "none has landed yet";
    // Killed here: no room end, no destroy; the save area is what it is.
    std::filesystem::copy(w.t.saveDir().path(), copy.path(),
                          std::filesystem::copy_options::recursive);
  }
  // The next start: the payout is in the balance once; the grant stands.
  PrizeWorld w({}, &copy.path());
  EXPECT_EQ(w.g().coins, before + 26);
  EXPECT_EQ(w.store().likes, 0);
  EXPECT_EQ(w.store().superLikes, 0);
  EXPECT_EQ(w.store().receivedCollectibles.at("0"), std::vector<int>{90});
  EXPECT_EQ(w.store().lastOpenThing2, 90);
  // The next prize screen pays its own coins only and grants the next things.
  w.play(fourFree(0, 1));
  EXPECT_EQ(w.screen()->prizeSuperLikes, w.screen()->finishSuperLikes);
  EXPECT_EQ(w.fileCoins(), before + 26 + w.screen()->prizeCoins());
  EXPECT_EQ(w.store().receivedPrizes, (std::vector<int>{kNone, kNone}));
  EXPECT_EQ(w.albumFile()->size(), 2u);
}

TEST(PrizeSaved, AlbumEntries) {
  struct Case {
    const char* name;
    std::optional<std::string> fileBefore;  // raw file, or an album map written before
    std::optional<nlohmann::json> albumBefore;
    int series, index;
    nlohmann::json after;
    int count;
  };
  const nlohmann::json two = {{"0", albumEntry(1, 2, 30, {{"cool", 1}})},
                              {"1", albumEntry(0, 0, 12, {{"cute", 0}})}};
  const Case cases[] = {
      {"the first finish: key 0", std::nullopt, std::nullopt, 0, 0,
       {{"0", albumEntry(0, 0, 21, {{"cute", 1}})}}, 1},
      {"another level: the next key", std::nullopt, nlohmann::json{{"0", two["0"]}}, 0, 0,
       {{"0", two["0"]}, {"1", albumEntry(0, 0, 21, {{"cute", 1}})}}, 2},
      {"a replay: its entry's likes and tags change, its key stays", std::nullopt, two, 0, 0,
       {{"0", two["0"]}, {"1", albumEntry(0, 0, 21, {{"cute", 1}})}}, 2},
      {"an unreadable file: a new album with this entry", "not an album", std::nullopt, 0, 0,
       {{"0", albumEntry(0, 0, 21, {{"cute", 1}})}}, 1},
      {"a gap in the keys: a new level takes the key not in use", std::nullopt,
       nlohmann::json{{"0", two["0"]}, {"2", albumEntry(3, 1, 40, {})}}, 0, 0,
       {{"0", two["0"]}, {"1", albumEntry(0, 0, 21, {{"cute", 1}})}, {"2", albumEntry(3, 1, 40, {})}},
       3},
      {"a gap in the keys: a replay of the level after it keeps its key", std::nullopt,
       nlohmann::json{{"0", two["0"]}, {"2", two["1"]}}, 0, 0,
       {{"0", two["0"]}, {"2", albumEntry(0, 0, 21, {{"cute", 1}})}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    if (c.fileBefore) {
      ASSERT_TRUE(w.t->files().writeText("album/photoData.json", *c.fileBefore));
    }
    if (c.albumBefore) {
      ASSERT_TRUE(engine::ProtectedMap::save(w.t->files(), "album/photoData.json", *c.albumBefore));
    }
    w.completeLevels({});
    w.play(fourFree(c.series, c.index));
    EXPECT_EQ(w.albumFile(), c.after);
    EXPECT_EQ(w.screen()->generalLevelsCompleteNumber, c.count);
    w.go("rm_menu");
    EXPECT_EQ(w.events("general").back(),
              analyticsAttributes({"levels_completed", std::to_string(c.count), w.g().run_count}));
  }
}

TEST(PrizeGoingOn, TheNextLevel) {
  struct Case {
    const char* name;
    int series, index;
    bool winterOn;
    int nextSeries, nextIndex;
  };
  const Case cases[] = {
      {"mid-series", 0, 2, false, 0, 3},
      {"a series' end", 0, 4, false, 1, 0},
      {"the last level with series 6 off", 5, 4, false, 0, 0},
      {"series 6 on: on into it", 5, 4, true, 6, 0},
      {"the very last level", 6, 4, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    w.g().is_winter_disabled = !c.winterOn;
    missWithoutAds(w);
    w.completeLevels({});
    w.play(fourFree(c.series, c.index));
    waitAndTapNext(w);
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rm_free_res"; }, 10));
    EXPECT_EQ(w.g().levelSeria, c.nextSeries);
    EXPECT_EQ(w.g().levelIndex, c.nextIndex);
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rMgDressupTask"; }, 10));
    EXPECT_EQ(w.count("17_prize_wndw+tap_play"), 1);
    const auto sent = w.events(w.lastCategory);
    EXPECT_NE(std::find(sent.begin(), sent.end(),
                        analyticsAttributes({"17_prize_wndw+tap_play", false, w.g().run_count})),
              sent.end())
        << "the prize was not won";
    EXPECT_EQ(w.count("14_photo_mode+get_likes"), 1);
    EXPECT_EQ(w.count("15_prize_wndw+enter"), 1);
    EXPECT_EQ(w.count("100_exit_success"), 1);
    EXPECT_EQ(w.count("101_exit_fail"), 0);
    EXPECT_EQ(w.count("102_exit"), 1);
    // The first prize screen ended: the tutorial is over, and saved so.
    EXPECT_FALSE(w.g().showTutor);
    auto setting = engine::ProtectedMap::load(w.t->files(), kSettingFile);
    ASSERT_TRUE(setting);
    EXPECT_EQ((*setting)["tutorComplete"], 1);
  }
}

TEST(PrizeGoingOn, TheNextLevelStepRunsOnce) {
  struct Case {
    const char* name;
    int extraAsks;  // more asks for timer 7 after the next button's (gift box, more taps)
    bool tapTwice;
  };
  const Case cases[] = {
      {"the next button alone", 0, false},
      {"tapped twice", 0, true},
      {"the next button, then the gift box's timing and more", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    missWithoutAds(w);
    w.completeLevels({});
    w.play(fourFree(0, 1));
    waitAndTapNext(w);
    if (c.tapTwice) {
      const oDrpPrizeNextBtn* next = w.t->first<oDrpPrizeNextBtn>();
      w.t.tap(next->x, next->y);
    }
    for (int k = 0; k < c.extraAsks; ++k) {
      w.screen()->alarm[oDrpPrizeController::kGoOnAlarm] = 1;
      w.t.step();
    }
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rMgDressupTask"; }, 20));
    EXPECT_EQ(w.g().levelSeria, 0);
    EXPECT_EQ(w.g().levelIndex, 2) << "one level on, not more";
  }
}

TEST(PrizeGoingOn, ThroughTheCurtainAndTheDailyBonus) {
  struct Case {
    const char* name;
    int run;
    bool bonusTaken;
    bool curtain;
  };
  const Case cases[] = {
      {"a later launch: straight on", 2, false, false},
      {"an interstitial up: on once its curtain is gone", 2, false, true},
      {"the first launch: the daily bonus first, on 55 frames after it is taken", 1, false, false},
      {"the first launch, the bonus taken already: straight on", 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    missWithoutAds(w);
    w.completeLevels({});
    w.play(fourFree());
    w.g().setting["run"] = c.run;
    w.g().isBonusGiven = c.bonusTaken;
    waitAndTapNext(w);
    // The next button acts at the end of its press; timer 7 the frame after, timer 8 3 later.
    ASSERT_TRUE(w.t.stepUntil([&] { return w.screen()->alarm[oDrpPrizeController::kLeaveAlarm] > 0; }, 20));
    if (c.curtain) w.t->create<oInterBackgroundAnimation>(287.5f, 512, oInterBackgroundAnimation::kDepth);
    w.t.step(3);
    if (c.curtain) {
      ASSERT_TRUE(w.t.stepUntil([&] { return !w.t->exists<oInterBackgroundAnimation>(); }, 1200));
      EXPECT_EQ(w.t->roomName(), "rMgDressupPrize") << "waited for the curtain";
      EXPECT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rm_free_res"; }, 2));
      continue;
    }
    if (c.run == 1 && !c.bonusTaken) {
      ASSERT_TRUE(w.t->exists<obj_dailyBonusWindow>());
      w.t.step(100);
      EXPECT_EQ(w.t->roomName(), "rMgDressupPrize") << "the window waits to be taken";
      // A get button pressed: it takes the bonus at the end of its press.
      const auto* get = w.t->first<obj_dailyBonusGetBtn>();
      ASSERT_NE(get, nullptr);
      w.t.touchDown(get->x, get->y);
      ASSERT_TRUE(w.t.stepUntil([&] { return w.g().isBonusGiven; }, 10));
      w.t.touchUp();
      w.t.step(54);
      EXPECT_EQ(w.t->roomName(), "rMgDressupPrize");
      w.t.step(1);
    }
    EXPECT_EQ(w.t->roomName(), "rm_free_res");
  }
}

TEST(PrizeFaults, NothingHangsAndNothingDividesByZero) {
  struct Case {
    const char* name;
    std::vector<std::pair<W, Worn>> worn;
    int completed;
    int target;
  };
  const Case cases[] = {
      // No category: no likes, the heart's timer still runs (one frame at least).
      {"a level that asks for nothing", {}, 1, 5},
      // One category, no collectible, a first finish: nothing to reach.
      {"a target of 0", {{W::top, Worn::Free}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    w.completeLevels({});
    w.play({.worn = c.worn});
    const oDrpPrizeController& s = *w.screen();
    ASSERT_EQ(s.likesForPrize, c.target);
    w.runTo(25);
    const oDrpPrizeLikesBar* bar = w.t->first<oDrpPrizeLikesBar>();
    ASSERT_NE(bar, nullptr);
    if (c.target == 0) {
      // Drawn full, reading 0 / 0, whatever lands on it.
      const engine::SpriteInfo* full = w.t->sprites().info(bar->spBarFull);
      EXPECT_EQ(bar->text, "0 / 0");
      EXPECT_FLOAT_EQ(bar->fullBarCurrentDrawPart, static_cast<float>(full->width));
      EXPECT_EQ(bar->pixelsByLike, 0);
    }
    // The show runs to its end: the gift (reached) or the video offer (missed).
    ASSERT_TRUE(w.t.stepUntil(
        [&] {
          auto* b = w.t->first<oDrpPrizePrizeBtn>();
          return (b && b->path.has_value()) || w.t->exists<oDrpPrizeNextBtn>();
        },
        400));
    if (c.target == 0) {
      EXPECT_EQ(w.t->first<oDrpPrizeLikesBar>()->text, "0 / 0");
      EXPECT_EQ(w.t->first<oDrpPrizeLikesHeart>(), nullptr);
    }
  }
}
