#pragma once
// The advertising service on a scripted ad mediation, in the game's own rooms with nothing built
// in them, with small objects standing for the screens that take rewards.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dressup/things/oDrpMainThingBtn.hpp"
#include "engine/platform/ad_mediation.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/appevents/oAppEvents.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/touch/obj_mtPool.hpp"
#include "frame/view/setup_view.hpp"
#include "levels/prize/oDrpPrizeGetPrizeAdsBtn.hpp"
#include "shop/screen/obj_shopAdsManager.hpp"
#include "support/game_helpers.hpp"
#include "support/harness.hpp"

namespace ads_test {

using Log = std::vector<std::string>;

inline constexpr int kSecond = engine::kRoomSpeed;

struct AdsOptions {
  engine::OsType os = engine::OsType::Android;
  engine::SimulatedAdScript script{};
  bool network = true;
  int windowW = 575, windowH = 1024;
  std::function<std::unique_ptr<engine::Renderer>()> makeRenderer;
};

inline testing_support::HarnessOptions harnessOptions(const AdsOptions& o) {
  testing_support::HarnessOptions h;
  h.os = o.os;
  h.network = o.network;
  h.makeRenderer = o.makeRenderer;
  return h;
}

struct AdsWorld {
  explicit AdsWorld(AdsOptions o = {}) : t(harnessOptions(o)) {
    auto sim = std::make_unique<engine::SimulatedAdMediation>(o.script);
    ext = sim.get();
    t->setAdMediation(std::move(sim));
    t->assetCopy.reset();
    // The screens themselves are not what these tests look at.
    for (const char* r : {"rm_menu", "rMgDressupTask", "rMgDressupMain", "rMgDressupPrize"})
      t->setRoomBuild(r, nullptr);
    t->adAppKeys = {"0a1b2c3d4", "5e6f7a8b9"};
    t->setWindowSize(o.windowW, o.windowH);
    t.startAt("rm_menu");
    setup_view(t.game());
    t->create<oAppEvents>(0, 0, -200);
    t->create<obj_mtPool>(0, 0, 0);
    ads = &t->create<mediationIronSource>(0, 0, mediationIronSource::kDepth);
  }

  // A room change as the screens make it (purged), run until the new room has started.
  void go(const char* room) {
    room_goto_ext(t.game(), room, kEffectNone, true);
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == room; }, 10)) << room;
  }
  // Runs until an interstitial is loaded (the first load is asked for 30 s after creation).
  void waitForInterstitial() {
    ASSERT_TRUE(t.stepUntil([&] { return ads->int_load; }, 40 * kSecond));
  }
  // Runs until the banner has loaded once.
  void waitForBanner() {
    ASSERT_TRUE(t.stepUntil([&] { return ext->bannerPresent() == 1; }, 20 * kSecond));
    t.step(12);
  }
  bool curtainUp() { return t->exists<oInterBackgroundAnimation>(); }
  std::size_t callCount(const std::string& call) const {
    return static_cast<std::size_t>(std::count(ext->calls().begin(), ext->calls().end(), call));
  }

  testing_support::TestGame t;
  engine::SimulatedAdMediation* ext = nullptr;
  mediationIronSource* ads = nullptr;
};

// The analytics attribute texts sent under a category (once per event).
inline std::vector<std::string> eventsOf(testing_support::TestGame& t, std::string_view category) {
  return testing_support::eventAttributes(t, category);
}

// --- the reward takers, logging what the service pays them -----------------------------------

class LoggedTile : public oDrpMainThingBtn {
public:
  explicit LoggedTile(Log* log) : log_(log) {}
  void fnOpenRewarThing() override {
    log_->push_back("tile");
    oDrpMainThingBtn::fnOpenRewarThing();
  }

private:
  Log* log_;
};

class LoggedPrizeButton : public oDrpPrizeGetPrizeAdsBtn {
public:
  explicit LoggedPrizeButton(Log* log) : log_(log) {}
  void onUserEvent(int n) override {
    if (n == 1) log_->push_back("prize");
  }

private:
  Log* log_;
};

class LoggedShop : public obj_shopAdsManager {
public:
  explicit LoggedShop(Log* log) : log_(log) {}
  void give_reward(int delay = -1) override {
    if (delay == -1 && currentRewardType != 0) {
      log_->push_back("shop pays " + std::to_string(currentRewardType));
      paidAt = static_cast<long>(game().frameCount());
    }
    obj_shopAdsManager::give_reward(delay);
  }
  void reset() override {
    if (currentRewardType != 0) log_->push_back("shop forgets");
    obj_shopAdsManager::reset();
  }
  long paidAt = -1;

private:
  Log* log_;
};

}  // namespace ads_test
