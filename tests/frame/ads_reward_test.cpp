// Reward videos: who gets paid, in which order the network may report, what stands in for a
// missing video, and the sound a video holds.
#include "ads_fixture.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgNoRewardController.hpp"
#include "frame/startup/obj_start.hpp"

using namespace ads_test;

namespace {

// The reward takers of one screen, each waiting as the real ones do when they ask.
struct Takers {
  Log log;
  LoggedTile* tile;
  LoggedPrizeButton* prize;
  LoggedShop* shop;
  explicit Takers(AdsWorld& w) {
    tile = &w.t->create<LoggedTile>(0, 0, 0, &log);
    prize = &w.t->create<LoggedPrizeButton>(0, 0, 0, &log);
    shop = &w.t->create<LoggedShop>(0, 0, 0, &log);
    // The tile marks itself only when something can be shown; the shop always waits.
    tile->callReward = w.ext->rewardedVideoReady() || w.ads->int_load;
    shop->currentRewardType = 2;
  }
};

// The level of the dress-up screen: series "animals", third level, analytics prefix "lvl".
void enterLevel(AdsWorld& w, bool dressupScreen) {
  setupStartTables(w.t.game());
  w.t.g().levelSeria = 0;
  w.t.g().levelIndex = 2;
  w.t->create<oDrpData>(0, 0, 0).eventArg1 = "lvl";
  if (dressupScreen) w.t->create<oDrpMainController>(0, 0, 0);
}

}  // namespace

TEST(AdsReward, WhoIsPaidForWhat) {
  struct Case {
    const char* name;
    engine::OsType os = engine::OsType::Android;
    engine::SimulatedAdScript script{};
    bool network = true;
    int ad = 1;
    bool interLoaded = false;  // an interstitial is loaded when the reward is asked for
    bool cooldown = false;     // and the interstitial cooldown runs
    bool dressup = true;       // asked on the dress-up screen, else on the prize screen
    // Expected.
    const char* status = "success";
    Log paid{};
    // Frames between paying the tile and paying the shop. The shop's 30-frame delay is armed in
    // the asynchronous phase, so the report's own frame counts as its first.
    int shopDelay = -1;
    const char* dialog = "";
    bool curtain = false;
  };
  const Log all = {"tile", "prize", "shop pays 2"};
  const Case cases[] = {
      {.name = "video: congrat, then close", .paid = all, .shopDelay = 0},
      {.name = "video: close, then congrat",
       .script = {.videoEnd = {"close", "congrat"}},
       .paid = {"shop forgets", "tile", "prize", "shop pays 2"},
       .shopDelay = 0},
      {.name = "video: close only", .script = {.videoEnd = {"close"}}, .paid = {"shop forgets"}},
      {.name = "video on the prize screen", .dressup = false, .paid = all, .shopDelay = 0},
      {.name = "no video: an interstitial in its place",
       .script = {.videoReady = false},
       .interLoaded = true,
       .status = "ads",
       .paid = all,
       .shopDelay = 29,
       .curtain = true},
      {.name = "no video: the interstitial ignores ads off and the cooldown",
       .script = {.videoReady = false},
       .ad = 0,
       .interLoaded = true,
       .cooldown = true,
       .status = "ads",
       .paid = all,
       .shopDelay = 29,
       .curtain = true},
      {.name = "nothing to show, offline",
       .script = {.videoReady = false},
       .network = false,
       .status = "fail",
       .paid = {"shop forgets"},
       .dialog = "oDlgNoInetController"},
      {.name = "nothing to show, online: no fill",
       .script = {.videoReady = false},
       .status = "fail",
       .paid = {"shop forgets"},
       .dialog = "oDlgNoRewardController"},
      {.name = "ads off: a ready video still plays (callers do not ask then)",
       .ad = 0,
       .paid = all,
       .shopDelay = 0},
      {.name = "desktop: no extension answers",
       .os = engine::OsType::Desktop,
       .script = {.answers = false},
       .status = "fail",
       .paid = {"shop forgets"},
       .dialog = "oDlgNoRewardController"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsOptions o;
    o.os = c.os;
    o.script = c.script;
    o.network = c.network;
    AdsWorld w(o);
    if (c.interLoaded) w.waitForInterstitial();
    if (c.cooldown) w.ads->fnDelayInter();
    w.t.g().ad = c.ad;
    enterLevel(w, c.dressup);
    Takers takers(w);
    long tilePaidAt = -1;
    dynamic_cast<engine::SimulatedAnalytics&>(w.t->analytics()).clear();

    w.ads->fnShowReward();
    bool curtain = w.curtainUp();
    const engine::Instance* dialog = nullptr;
    if (auto* d = w.t->first<oDlgNoInetController>()) dialog = d;
    if (auto* d = w.t->first<oDlgNoRewardController>()) dialog = d;
    EXPECT_EQ(dialog ? dialog->objectName() : "", std::string(c.dialog));
    if (dialog && std::string(c.dialog) == "oDlgNoInetController") {
      EXPECT_EQ(dialog->depth(), mediationIronSource::kDepth - 1000);
    }
    for (int f = 0; f < 15 * kSecond; ++f) {
      const std::size_t before = takers.log.size();
      w.t.step();
      curtain = curtain || w.curtainUp();
      for (std::size_t k = before; k < takers.log.size(); ++k)
        if (takers.log[k] == "tile") tilePaidAt = static_cast<long>(w.t->frameCount());
    }
    EXPECT_EQ(takers.log, c.paid);
    EXPECT_EQ(takers.shop->paidAt < 0 ? -1 : takers.shop->paidAt - tilePaidAt, c.shopDelay);
    EXPECT_FALSE(takers.tile->callReward) << "the tile's request is settled";
    EXPECT_EQ(curtain, c.curtain);
    EXPECT_FALSE(w.ads->interInsteadReward);

    // Analytics: the level's event, the dress-up screen's event, and always "reward_shown".
    const std::string status = c.status;
    const std::string action = c.dressup ? "0_reward" : "0_prize_wndw+reward";
    EXPECT_EQ(eventsOf(w.t, "lvl"),
              std::vector<std::string>{R"({")" + action + R"(":{")" + status + R"(":"0"}})"});
    std::vector<std::string> custom;
    if (c.curtain) custom.push_back(R"({"ads_shown":"0"})");
    if (c.dressup) custom.push_back(R"({"reward_)" + status + R"(":{"animals_3":"0"}})");
    custom.push_back(R"({"reward_shown":"0"})");
    EXPECT_EQ(eventsOf(w.t, "custom_events"), custom);
  }
}

TEST(AdsReward, TheSoundAVideoHoldsComesBackHoweverItEnds) {
  struct Case {
    const char* name;
    std::vector<std::string> videoEnd;
    int failAt;  // frame of an injected failed-show report; -1 none
    int endsAt;  // frame after the request in which the sound is resumed
  };
  const int shown = 120;
  const Case cases[] = {
      {"congrat, then close", {"congrat", "close"}, -1, shown},
      {"close only", {"close"}, -1, shown},
      {"the video failed to show", {}, 30, 30},
      {"no report at all: after two minutes", {}, -1, mediation::kVideoWaitFrames},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsOptions o;
    o.script.videoEnd = c.videoEnd;
    o.script.showFrames = shown;
    AdsWorld w(o);
    w.ads->fnShowReward();
    std::vector<int> resumedFrames;
    for (int f = 1; f <= c.endsAt + 10; ++f) {
      if (f == c.failAt)
        w.t.postAsync({{"id", "iron_source"}, {"type", "reward"}, {"action", "show"}, {"sta", 0}});
      if (f == 51 && f < c.endsAt) w.t->audio().resumeAll();  // someone else resumes it
      w.t.step();
      if (f >= 2 && !w.t->audio().pausedAll()) resumedFrames.push_back(f);
    }
    // Paused from the second frame on (again within 2 frames of the resume at 51), until the end.
    std::vector<int> expected;
    if (c.endsAt > 51) expected.push_back(51);
    for (int f = c.endsAt; f <= c.endsAt + 10; ++f) expected.push_back(f);
    EXPECT_EQ(resumedFrames, expected);
  }
}

TEST(AdsReward, AStandInThatFailedToShowIsPaidByTheNextClose) {
  AdsOptions o;
  o.script.videoReady = false;
  o.script.interShows = false;
  AdsWorld w(o);
  w.waitForInterstitial();
  Takers takers(w);
  w.ads->fnShowReward();
  ASSERT_TRUE(w.t.stepUntil([&] { return !w.curtainUp(); }, 15 * kSecond));
  EXPECT_TRUE(takers.log.empty());
  EXPECT_TRUE(w.ads->interInsteadReward) << "the reward stays owed";
  EXPECT_TRUE(takers.tile->callReward);
  // The next interstitial that closes normally, after the cooldown, pays it.
  w.ext->script().interShows = true;
  w.t.step(30 * kSecond);
  w.ads->fnShowInter();
  ASSERT_TRUE(w.curtainUp());
  ASSERT_TRUE(w.t.stepUntil([&] { return !w.curtainUp(); }, 15 * kSecond));
  w.t.step(31);
  // The shop's reward manager let its reward go when the stand-in's curtain went unpaid (its
  // offers would stay dead until the shop closed); the others are still paid.
  EXPECT_EQ(takers.log, (Log{"shop forgets", "tile", "prize"}));
  EXPECT_FALSE(w.ads->interInsteadReward);
}

TEST(AdsReward, ReportsTheServiceIgnores) {
  AdsWorld w;
  Takers takers(w);
  const std::vector<nlohmann::json> ignored = {
      {{"id", "iron_source"}, {"type", "cmp"}, {"action", "age_gate"}},
      {{"id", "iron_source"}, {"type", "reward"}, {"action", "click"}, {"sta", 1}},
      {{"id", "iron_source"}, {"type", "inter"}, {"action", "close"}, {"sta", 0}},
      {{"id", "iron_source"}, {"type", "inter"}, {"action", "show"}, {"sta", 1}},
      {{"id", "other"}, {"type", "reward"}, {"action", "congrat"}, {"sta", 1}},
      nlohmann::json::array({1, 2}),
  };
  for (const auto& map : ignored) w.t.postAsync(map);
  w.t.step(2);
  EXPECT_TRUE(takers.log.empty());
  EXPECT_TRUE(w.ads->time_inter);
  EXPECT_TRUE(w.t.logged("id iron_source type age_gate"));
  EXPECT_TRUE(w.t.logged("id other type congrat"));
}
