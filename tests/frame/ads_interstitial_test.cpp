// Interstitials: the curtain they play behind, their cooldowns, the requests that are dropped,
// and a screen that waits for the curtain to go.
#include "ads_fixture.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"
#include "frame/sound/snd.hpp"
#include "frame_fixture.hpp"
#include "levels/menu/oMenuController.hpp"
#include "shop/entry/obj_btnShop.hpp"
#include "shop/screen/obj_shopController.hpp"
#include "shop/tiles/obj_shopEntity.hpp"
#include "shop/tiles/obj_shopPurchaseBtn.hpp"
#include "support/game_helpers.hpp"

using namespace ads_test;

namespace {

struct CurtainFrame {
  std::string animation;  // "" once the curtain is gone
  bool paused;
};

}  // namespace

TEST(AdsInterstitial, TheCurtainFrameByFrame) {
  AdsOptions o;
  o.script.showFrames = 120;
  AdsWorld w(o);
  frame_test::Log touches;
  w.t->create<frame_test::Probe>(287.5f, 512, 0, &touches, "screen").sprite_index =
      frame_test::boxSprite(w.t.game(), 200, 200);
  w.waitForInterstitial();
  const std::size_t loadsBefore = w.callCount("loadInterstitial");

  w.ads->fnShowInter();
  auto* curtain = w.t->first<oInterBackgroundAnimation>();
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->depth(), -9999);
  EXPECT_FLOAT_EQ(curtain->x, 287.5f);
  EXPECT_FLOAT_EQ(curtain->y, 512);
  EXPECT_FLOAT_EQ(curtain->image_xscale, 0.8f);
  auto* locker = w.t->get<obj_screen_locker>(curtain->screenLocker);
  ASSERT_NE(locker, nullptr);
  EXPECT_EQ(locker->depth(), -9998);
  EXPECT_TRUE(w.t->audio().pausedAll());
  EXPECT_EQ(eventsOf(w.t, "custom_events"), std::vector<std::string>{R"({"ads_shown":"0"})"});
  EXPECT_EQ(w.ext->calls().back(), "bannerVisible 0");

  // Frame by frame, with a tap on the screen below while the curtain is up and the sound
  // resumed by someone else in the middle.
  std::vector<CurtainFrame> frames{{std::string(curtain->animation()), true}};
  long showAt = -1;
  for (int f = 1; f <= 200; ++f) {
    if (f == 60) w.t->audio().resumeAll();
    if (f == 100) w.t.touchDown(287.5f, 512);
    if (f == 101) w.t.touchUp();
    const std::size_t shows = w.callCount("showInterstitial ''");
    w.t.step();
    if (w.callCount("showInterstitial ''") > shows) showAt = f;
    auto* c = w.t->first<oInterBackgroundAnimation>();
    frames.push_back({c ? std::string(c->animation()) : "", w.t->audio().pausedAll()});
  }
  // Opening 42 frames, the interstitial up for 120 frames, closing 30 frames. The close report
  // arms the curtain's close in the asynchronous phase, so it starts in the report's frame.
  EXPECT_EQ(showAt, 42);
  auto firstFrameOf = [&](const std::string& a) {
    for (std::size_t f = 0; f < frames.size(); ++f)
      if (frames[f].animation == a) return static_cast<int>(f);
    return -1;
  };
  EXPECT_EQ(firstFrameOf("open"), 0);
  EXPECT_EQ(firstFrameOf("idle_open"), 42);
  EXPECT_EQ(firstFrameOf("close"), 162);
  EXPECT_EQ(firstFrameOf(""), 192);
  for (int f = 0; f < 192; ++f) {
    // Paused all along, again within 2 frames of being resumed (by someone else at 60, by the
    // service on the close report at 162).
    if (f == 60 || f == 162) continue;
    EXPECT_TRUE(frames[f].paused) << "frame " << f;
  }
  EXPECT_FALSE(frames[192].paused);
  EXPECT_TRUE(touches.empty()) << "no touch reaches the screen below the curtain";
  EXPECT_FALSE(w.t->exists<obj_screen_locker>());

  // The close started the cooldown and asks for the next one 2 s later.
  EXPECT_FALSE(w.ads->time_inter);
  EXPECT_FALSE(w.ads->int_load);
  w.t.step(80);
  EXPECT_EQ(w.callCount("loadInterstitial"), loadsBefore);
  w.t.step(2);
  EXPECT_EQ(w.callCount("loadInterstitial"), loadsBefore + 1);
  w.t.tap(287.5f, 512);
  EXPECT_EQ(touches[0], "screen:press") << "touches reach the screen again";
}

TEST(AdsInterstitial, RequestsThatAreDropped) {
  struct Request {
    int at;  // frames after the case's mark
    bool shown;
  };
  struct Case {
    const char* name;
    engine::SimulatedAdScript script;
    // Brings the game to the case's start and returns its mark (a frame number).
    std::function<long(AdsWorld&)> before;
    std::vector<Request> requests;
  };
  auto now = [](AdsWorld& w) { return static_cast<long>(w.t->frameCount()); };
  auto loaded = [now](AdsWorld& w) {
    w.waitForInterstitial();
    return now(w);
  };
  // Marks the end of an interstitial (its close, or its failure to show).
  auto afterAnInterstitial = [now](AdsWorld& w) {
    w.waitForInterstitial();
    w.ads->fnShowInter();
    EXPECT_TRUE(w.t.stepUntil([&] { return !w.ads->time_inter; }, 400));
    return now(w);
  };
  auto afterAVideoStarted = [now](AdsWorld& w) {
    w.waitForInterstitial();
    w.ads->fnShowReward();
    return now(w);
  };
  const int s29 = 29 * kSecond, s30 = 30 * kSecond;
  const Case cases[] = {
      {"loaded", {}, loaded, {{0, true}}},
      {"nothing loaded yet", {}, now, {{0, false}, {40 * kSecond, true}}},
      {"ads off", {}, [loaded](AdsWorld& w) {
         const long mark = loaded(w);
         w.t.g().ad = 0;
         return mark;
       }, {{0, false}}},
      {"within 30 s of the end of another", {}, afterAnInterstitial, {{s29, false}, {s30, true}}},
      {"within 30 s of one that failed to show", {.interShows = false}, afterAnInterstitial,
       {{s29, false}, {s30, true}}},
      {"within 30 s of the start of a reward video", {}, afterAVideoStarted,
       {{s29, false}, {s30, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsOptions o;
    o.script = c.script;
    AdsWorld w(o);
    const long mark = c.before(w);
    // A curtain from before goes first.
    ASSERT_TRUE(w.t.stepUntil([&] { return !w.curtainUp(); }, 15 * kSecond));
    for (const Request& r : c.requests) {
      // A dropped request is not kept for later: no curtain comes by itself.
      while (now(w) < mark + r.at) {
        w.t.step();
        ASSERT_FALSE(w.curtainUp()) << "frame " << now(w) - mark;
      }
      w.ads->fnShowInter();
      EXPECT_EQ(w.curtainUp(), r.shown) << "request at " << r.at;
    }
  }
  // A request before anything is loaded asks for the load 2 s later rather than 30 s.
  AdsWorld w;
  w.t.step(10);
  w.ads->fnShowInter();
  w.t.step(119);
  EXPECT_EQ(w.callCount("loadInterstitial"), 0u);
  w.t.step(1);
  EXPECT_EQ(w.callCount("loadInterstitial"), 1u);
}

TEST(AdsInterstitial, AFailedShowEndsByTheCurtainsFallback) {
  AdsOptions o;
  o.script.interShows = false;
  AdsWorld w(o);
  w.waitForInterstitial();
  w.ads->fnShowInter();
  // Asked to show when the curtain has closed (42 frames); the failure is reported 20 frames
  // after that.
  w.t.step(61);
  EXPECT_TRUE(w.ads->time_inter);
  w.t.step(1);
  EXPECT_FALSE(w.ads->time_inter);
  EXPECT_FALSE(w.ads->int_load);
  EXPECT_TRUE(w.curtainUp());
  w.t.step(2);
  EXPECT_TRUE(w.t->audio().pausedAll()) << "the curtain holds the sound while it is up";
  // 10 s after the show was asked for, the curtain closes by itself.
  w.t.step(42 + 10 * kSecond - 64);
  EXPECT_EQ(w.t->first<oInterBackgroundAnimation>()->animation(), "idle_open");
  w.t.step(1);
  EXPECT_EQ(w.t->first<oInterBackgroundAnimation>()->animation(), "close");
  w.t.step(30);
  EXPECT_FALSE(w.curtainUp());
  EXPECT_FALSE(w.t->audio().pausedAll());
  // A close reported this late finds no curtain and changes nothing.
  w.t.postAsync({{"id", "iron_source"}, {"type", "inter"}, {"action", "close"}, {"sta", 1}});
  w.t.step(2);
  EXPECT_FALSE(w.curtainUp());
}

namespace {

// The prize screen's way on: it asks for an interstitial, then re-checks every 2 frames until
// no curtain is up.
class PrizeWaiter : public GameObject {
public:
  long leftAt = -1;
  void onCreate() override {
    game().first<mediation>()->fnShowInter();
    alarm[8] = 3;
  }
  void onAlarm(int index) override {
    if (index != 8) return;
    if (game().exists<oInterBackgroundAnimation>()) {
      alarm[8] = 2;
      return;
    }
    leftAt = static_cast<long>(game().frameCount());
  }
};

}  // namespace

TEST(AdsInterstitial, ThePrizeScreenWaitsForTheCurtainToGo) {
  struct Case {
    const char* name;
    bool loaded;
    int ad;
    bool waits;
  };
  const Case cases[] = {
      {"an interstitial is up", true, 1, true},
      {"nothing loaded", false, 1, false},
      {"ads off", true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    if (c.loaded) w.waitForInterstitial();
    w.t.g().ad = c.ad;
    const long start = static_cast<long>(w.t->frameCount());
    auto& prize = w.t->create<PrizeWaiter>(0, 0, 0);
    long goneAt = -1;
    for (int f = 0; f < 600 && prize.leftAt < 0; ++f) {
      w.t.step();
      if (goneAt < 0 && !w.curtainUp()) goneAt = static_cast<long>(w.t->frameCount());
    }
    ASSERT_GE(prize.leftAt, 0);
    if (c.waits) {
      EXPECT_GT(goneAt, start + 150);
      EXPECT_GE(prize.leftAt, goneAt);
      EXPECT_LE(prize.leftAt, goneAt + 2);
    } else {
      EXPECT_EQ(prize.leftAt, start + 3);
    }
  }
}

// On a phone with no reward video, the shop's coins pack shows an interstitial in its place; the
// back key, which the shop's back button takes even while the curtain closes in, leaves for the
// menu before the curtain is done. The curtain ends with the shop, and the sounds it held come
// back: the menu's music plays.
TEST(AdsInterstitial, ARoomEndWhileTheCurtainClosesInGivesTheSoundBack) {
  struct Case {
    const char* name;
    int backAfter;  // frames from the tap on the pack to the back key
  };
  const Case cases[] = {{"at once", 2}, {"half way in", 15}, {"nearly closed", 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::HarnessOptions h;
    h.os = engine::OsType::Android;
    testing_support::TestGame t(h);
    engine::SimulatedAdScript script;
    script.videoReady = false;
    auto sim = std::make_unique<engine::SimulatedAdMediation>(script);
    t->setAdMediation(std::move(sim));
    t->adAppKeys = {"0a1b2c3d4", "5e6f7a8b9"};
    testing_support::bootToMenu(t);
    auto* service = t->first<mediationIronSource>();
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(t.stepUntil([&] { return service->int_load; }, 40 * kSecond));
    const auto musicOn = [&] {
      return t->audio().isSoundPlaying(soundAsset(t.game(), menu_snd)) && !t->audio().pausedAll();
    };
    ASSERT_TRUE(musicOn());

    const auto* shopButton = t->first<obj_btnShop>();
    ASSERT_NE(shopButton, nullptr);
    testing_support::press(t, *shopButton);
    ASSERT_TRUE(t.stepUntil([&] { return t->exists<obj_shopController>() && t->first<obj_shopController>()->built(); }, 120));
    t.step(30);
    const obj_shopEntity* pack = findShopTile(t.game(), ShopTileType::coins);
    ASSERT_NE(pack, nullptr);
    const auto* buy = t->get<obj_shopPurchaseBtn>(pack->oShopEntityBtn);
    ASSERT_NE(buy, nullptr);
    t.tap(buy->x, buy->y);
    ASSERT_TRUE(t.stepUntil([&] { return t->exists<oInterBackgroundAnimation>(); }, 20));
    t.step(c.backAfter);
    ASSERT_EQ(t->first<oInterBackgroundAnimation>()->animation(), "open");
    t.pressBack();
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu" && t->exists<oMenuController>(); }, 120));
    t.step(10);
    EXPECT_FALSE(t->exists<oInterBackgroundAnimation>());
    EXPECT_FALSE(t->audio().pausedAll());
    EXPECT_TRUE(musicOn()) << "the menu is not silent";
  }
}
