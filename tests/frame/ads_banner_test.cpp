// The banner: which screens show it, when it goes and comes back, its size fields.

#include "ads_fixture.hpp"
#include "shop/entry/obj_shopGameBtn.hpp"
#include "shop/screen/obj_shopBtnBack.hpp"
#include "shop/screen/obj_shopController.hpp"
#include "support/game_helpers.hpp"

using namespace ads_test;

namespace {

// One step of a walk through the rooms: what happens, how long the game then runs, and what
// the player sees afterwards.
struct WalkStep {
  const char* what;
  std::function<void(AdsWorld&)> act;  // nullptr: the game only runs on
  int frames;
  bool shown;
  bool present;
};

void walk(AdsWorld& w, const std::vector<WalkStep>& steps) {
  for (const WalkStep& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.act) s.act(w);
    w.t.step(s.frames);
    EXPECT_EQ(w.ext->bannerOnScreen(), s.shown);
    EXPECT_EQ(w.ads->fnIsBannerOnDisplay(), s.shown);
    EXPECT_EQ(w.ext->bannerPresent(), s.present ? 1 : 0);
  }
}

auto goTo(const char* room) {
  return [room](AdsWorld& w) { w.go(room); };
}

// The things bar's shop tile takes a tap: the shop opens over the dress-up screen.
void openShop(AdsWorld& w) {
  auto& tile = w.t->create<obj_shopGameBtn>(80, 740, -31);
  tile.init("top");
  tile.event_user(obj_shopGameBtn::kShopEvent);
  ASSERT_TRUE(w.t.stepUntil([&] { return w.t->exists<obj_shopController>(); }, 10));
}

// The shop's back button is pressed; runs until the shop is gone.
void closeShop(AdsWorld& w) {
  const obj_shopBtnBack* back = w.t->first<obj_shopBtnBack>();
  ASSERT_TRUE(back);
  testing_support::press(w.t, *back, 0);
  ASSERT_TRUE(w.t.stepUntil([&] { return !w.t->exists<obj_shopController>(); }, 30));
}

}  // namespace

TEST(AdsBanner, ARoadThroughTheLevelRooms) {
  AdsWorld w;
  w.waitForBanner();
  const int removal = 25 * kSecond;
  walk(w, {
      {"loaded on the main menu: hidden", nullptr, 0, false, true},
      {"main menu -> task screen", goTo("rMgDressupTask"), 0, false, true},
      {"the check 40 frames after the room started", nullptr, 39, false, true},
      {"... shows it", nullptr, 1, true, true},
      {"task -> dress-up", goTo("rMgDressupMain"), 0, true, true},
      {"dress-up -> prize", goTo("rMgDressupPrize"), 0, true, true},
      {"prize -> the next level's task screen", goTo("rMgDressupTask"), 0, false, true},
      {"... has none", nullptr, 90, false, true},
      {"its dress-up screen shows it again", goTo("rMgDressupMain"), 0, true, true},
      {"the shop opens over the dress-up screen", openShop, 5, false, true},
      {"the banner rule keeps it hidden while the shop is open",
       [](AdsWorld& w) { w.ads->try_show_banner(); }, 60, false, true},
      {"the shop's back button closes it: the rule runs 5 frames later", closeShop,
       kShopBannerReturn - 1, false, true},
      {"... and shows it", nullptr, 1, true, true},
      {"the pause dialog's replay restarts the room", [](AdsWorld& w) { w.t->room_restart(); },
       60, true, true},
      {"dress-up -> main menu", goTo("rm_menu"), 0, false, true},
      {"still there just before 25 s", nullptr, removal - 2, false, true},
      {"removed 25 s after it was hidden", nullptr, 1, false, false},
      {"main menu -> task screen without a banner", goTo("rMgDressupTask"), 0, false, false},
      {"the check asks for a new one", nullptr, 41, false, false},
      {"... it loads and shows 10 frames later", nullptr, 30, true, true},
  });
  EXPECT_TRUE(w.t.logged("REMOVE BANNER"));
  EXPECT_EQ(w.callCount("removeBanner"), 1u);
  EXPECT_EQ(w.callCount("addBanner"), 2u);
}

TEST(AdsBanner, ShowingAgainBeforeTheRemovalKeepsIt) {
  AdsWorld w;
  w.waitForBanner();
  walk(w, {
      {"task screen", goTo("rMgDressupTask"), 45, true, true},
      {"dress-up", goTo("rMgDressupMain"), 0, true, true},
      {"hidden by the shop", openShop, 20 * kSecond, false, true},
      {"shown again as the shop closes", closeShop, kShopBannerReturn, true, true},
      {"long after the first 25 s", nullptr, 30 * kSecond, true, true},
  });
  EXPECT_EQ(w.callCount("removeBanner"), 0u);
}

TEST(AdsBanner, SizeFieldsPerSystem) {
  struct Case {
    const char* name;
    engine::OsType os;
    int windowW, windowH;
    float bannerW, bannerH, safeTop;  // the extension's, in device pixels
    // Expected.
    float viewW, viewH;   // banner size in view units
    float left, top;      // xx_pad and yy_pad once placed
  };
  const Case cases[] = {
      // The window is the room: one device pixel per unit.
      {"android, room-sized window", engine::OsType::Android, 575, 1024, 320, 50, 0, 320, 50,
       127.5f, 0},
      // A tall phone: the view grows to 575 x 1241.6 over 1080 x 2332 pixels.
      {"android, tall phone", engine::OsType::Android, 1080, 2332, 960, 150, 96, 511.1f, 79.9f,
       32.0f, 0},
      // iOS keeps the safe-area top inset above the banner.
      {"ios, tall phone", engine::OsType::Ios, 1080, 2332, 960, 150, 96, 511.1f, 79.9f, 32.0f,
       42.2f},
      // No extension: no banner and nothing to move for.
      {"desktop", engine::OsType::Desktop, 575, 1024, 320, 50, 0, 0, 0, 287.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsOptions o;
    o.os = c.os;
    o.windowW = c.windowW;
    o.windowH = c.windowH;
    o.script.answers = c.os != engine::OsType::Desktop;
    o.script.bannerW = c.bannerW;
    o.script.bannerH = c.bannerH;
    o.script.safeTop = c.safeTop;
    AdsWorld w(o);
    mediation& m = *w.t->first<mediation>();
    EXPECT_EQ(&m, w.ads) << "screens reach the service by its parent's name";
    // The extension starts with the app key of the system (the fixture's keys: iOS, others).
    EXPECT_EQ(w.ext->calls().at(0),
              c.os == engine::OsType::Ios ? "init 0a1b2c3d4 0" : "init 5e6f7a8b9 0");
    EXPECT_FLOAT_EQ(m.b_width, c.os == engine::OsType::Desktop ? 0 : c.bannerW);
    EXPECT_NEAR(m.bannerW, c.viewW, 0.1f);
    EXPECT_NEAR(m.bannerH, c.viewH, 0.1f);
    EXPECT_EQ(m.xx_pad, 0);
    EXPECT_EQ(m.yy_pad, 0);
    w.ads->set_banner_position(w.t->roomId("rMgDressupTask"));
    EXPECT_NEAR(m.xx_pad, c.left, 0.1f);
    EXPECT_NEAR(m.yy_pad, c.top, 0.1f);
    EXPECT_EQ(w.ext->calls().back(), "bannerVisible 1");
    // Placing it for a room without ads does nothing.
    m.yy_pad = -1;
    w.ads->set_banner_position(w.t->roomId("rm_menu"));
    EXPECT_EQ(m.yy_pad, -1);
  }
}

TEST(AdsBanner, FailedLoadsRetryAndAdsOffKeepsItAway) {
  struct Case {
    const char* name;
    bool fill;
    int ad;
    std::vector<long> addFrames;  // frames in which a banner was asked for
    bool everShown;
  };
  // The first add comes 5 s after creation; a failed load (reported 20 frames later) retries
  // 15 s after its report (the report's own frame counting as the first). The walk goes to the
  // task screen at frame 2202.
  const Case cases[] = {
      {"no fill", false, 1, {300, 1219, 2138}, false},
      // Hidden on the main menu, removed 25 s later; the task screen's check adds a new one.
      {"fills", true, 1, {300, 2243}, true},
      // The check stops at once: nothing is added for the task screen.
      {"ads off: still added, never shown", true, 0, {300}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsOptions o;
    o.script.bannerFill = c.fill;
    AdsWorld w(o);
    w.t.g().ad = c.ad;
    std::vector<long> adds;
    bool shown = false;
    auto run = [&](int frames) {
      for (int f = 0; f < frames; ++f) {
        const std::size_t before = w.callCount("addBanner");
        w.t.step();
        if (w.callCount("addBanner") > before) adds.push_back(static_cast<long>(w.t->frameCount()));
        shown = shown || w.ext->bannerOnScreen();
      }
    };
    run(2200);
    w.go("rMgDressupTask");
    run(120);
    w.go("rMgDressupMain");
    run(60);
    EXPECT_EQ(adds, c.addFrames);
    EXPECT_EQ(shown, c.everShown);
  }
}

TEST(AdsBanner, TheAltKeyReportsABannerForOneFrame) {
  AdsWorld w;  // no banner yet
  std::vector<bool> seen;
  for (int f = 0; f < 4; ++f) {
    if (f == 1) w.t.input().tapKey(engine::Key::LeftAlt);
    w.t.step();
    seen.push_back(w.ads->fnIsBannerOnDisplay());
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false}));
}
