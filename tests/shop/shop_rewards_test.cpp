// The shop's reward manager on a phone: one pending reward, paid by the video's report or by an
// interstitial shown in its place, cleared by every way a request can fail.
#include <algorithm>
#include <string>

#include "dressup/likes/oLikesThingsController.hpp"
#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgNoRewardController.hpp"
#include "shop_fixture.hpp"

using namespace shop_test;

namespace {
constexpr int kSecond = engine::kRoomSpeed;
constexpr int kCoinsPack = static_cast<int>(ShopRewardType::coinsPack);
constexpr int kNewSale = static_cast<int>(ShopRewardType::newSale);
}  // namespace

TEST(ShopRewards, ReportOrders) {
  struct Case {
    const char* name;
    engine::SimulatedAdScript script{};
    bool network = true;
    bool interLoaded = false;    // an interstitial is loaded when the reward is asked for
    bool secondRequest = false;  // the refresh asks too, before the first is settled
    bool closeShop = false;      // the shop is left while the video runs
    // Expected.
    int paid = 0;           // coins paid in the end
    int payDelay = -1;      // frames from the interstitial's close report to the payment
    const char* dialog = "";
    bool curtain = false;
  };
  const Case cases[] = {
      {.name = "video: congrat, then close", .paid = 15},
      {.name = "video: close, then congrat: the close does not take the reward away",
       .script = {.videoEnd = {"close", "congrat"}},
       .paid = 15},
      {.name = "video: close only", .script = {.videoEnd = {"close"}}},
      {.name = "an interstitial in its place: paid 30 frames after its close",
       .script = {.videoReady = false},
       .interLoaded = true,
       .paid = 15,
       .payDelay = 29,
       .curtain = true},
      {.name = "an interstitial in its place that fails to show: its curtain goes and the reward "
               "is cleared",
       .script = {.interShows = false, .videoReady = false},
       .interLoaded = true,
       .curtain = true},
      {.name = "nothing to show, no network",
       .script = {.videoReady = false},
       .network = false,
       .dialog = "oDlgNoInetController"},
      {.name = "nothing to show: no fill",
       .script = {.videoReady = false},
       .dialog = "oDlgNoRewardController"},
      {.name = "a second request while the first is pending is dropped", .secondRequest = true,
       .paid = 15},
      {.name = "the shop closed while the video runs: nothing is paid later", .closeShop = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w({.os = engine::OsType::Android, .network = c.network, .script = c.script});
    if (c.interLoaded) {
      ASSERT_TRUE(w.t.stepUntil([&] { return w.ads->int_load; }, 40 * kSecond));
    }
    w.openRoom();
    w.setCoins(0);
    const engine::InstanceId managerId = w.manager()->id();
    auto manager = [&] { return w.t->get<obj_shopAdsManager>(managerId); };
    manager()->show_rewarded_ad(kCoinsPack);
    if (c.secondRequest) manager()->show_rewarded_ad(kNewSale);
    EXPECT_EQ(manager()->currentRewardType, c.dialog[0] ? 0 : kCoinsPack);
    const engine::Instance* dialog = nullptr;
    if (auto* d = w.t->first<oDlgNoInetController>()) dialog = d;
    if (auto* d = w.t->first<oDlgNoRewardController>()) dialog = d;
    EXPECT_EQ(dialog ? dialog->objectName() : "", std::string(c.dialog));
    if (c.closeShop) {
      w.t->room_goto(w.t->roomId("rm_menu"));
      w.t.step();
      EXPECT_EQ(manager(), nullptr);
    }
    bool curtain = false;
    long closeReport = -1, paidAt = -1;
    for (int f = 0; f < 16 * kSecond && paidAt < 0; ++f) {
      w.t.step();
      curtain = curtain || w.t->exists<oInterBackgroundAnimation>();
      if (closeReport < 0 && manager() &&
          manager()->alarm[obj_shopAdsManager::kDelayedRewardAlarm] > 0) {
        closeReport = static_cast<long>(w.t->frameCount());
        // Asked during the wait: dropped, the coins stay what is paid.
        manager()->show_rewarded_ad(kNewSale);
        EXPECT_EQ(manager()->currentRewardType, kCoinsPack);
      }
      if (w.fileCoins() > 0) paidAt = static_cast<long>(w.t->frameCount());
    }
    w.t.step(16 * kSecond);  // a late report pays nothing more
    EXPECT_EQ(w.fileCoins(), c.paid);
    EXPECT_EQ(curtain, c.curtain);
    EXPECT_EQ(closeReport < 0 ? -1 : paidAt - closeReport, c.payDelay);
    EXPECT_EQ(std::count(w.ext->calls().begin(), w.ext->calls().end(), std::string("showRewardedVideo ''")),
              c.script.videoReady ? 1 : 0);
    if (c.closeShop) continue;
    // Settled either way: the next request is taken (a video is there for it now).
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->currentRewardType, 0);
    w.ext->script().videoReady = true;
    w.t->profile().network = true;
    manager()->show_rewarded_ad(kNewSale);
    EXPECT_EQ(manager()->currentRewardType, kNewSale);
  }
}

// With no video shown at all, every kind of reward is paid in the step that asked for it.
TEST(ShopRewards, PaidAtOnceOnTheDesktopAndWithAdsOff) {
  struct Case {
    const char* name;
    engine::OsType os;
    int ad;
  };
  for (const Case& c : {Case{"desktop, ads on", engine::OsType::Desktop, 1},
                        Case{"android, ads off", engine::OsType::Android, 0}}) {
    SCOPED_TRACE(c.name);
    ShopWorld w({.os = c.os, .ad = c.ad});
    w.openRoom();
    w.setCoins(0);
    const obj_shopEntity& coinsTile = *w.tile(ShopTileType::coins);
    w.manager()->show_rewarded_ad(kCoinsPack);
    EXPECT_EQ(w.manager()->currentRewardType, 0);
    EXPECT_EQ(w.fileCoins(), 15);
    // The coins fly from the coins tile, spread up to 40 units around it.
    int n = 0;
    w.t->forEach<obj_dprPrizeCoinsFly>([&](obj_dprPrizeCoinsFly& coin) {
      ++n;
      EXPECT_LE(std::abs(coin.x - coinsTile.x), 40);
      EXPECT_LE(std::abs(coin.y - coinsTile.y), 40);
    });
    EXPECT_EQ(n, 15);
    EXPECT_TRUE(w.ext->calls().empty() || std::none_of(w.ext->calls().begin(), w.ext->calls().end(),
                                                       [](const std::string& call) {
                                                         return call.rfind("showRewardedVideo", 0) == 0;
                                                       }));
    // The gift's delivery starts whatever is pending, and finds the likes store there.
    w.manager()->show_rewarded_ad(kNewSale);
    EXPECT_TRUE(w.manager()->give_prize_components());
    EXPECT_TRUE(w.t->exists<oLikesThingsController>());
    EXPECT_EQ(w.manager()->alarm[obj_shopAdsManager::kDeliveryAlarm], 1);
  }
}
