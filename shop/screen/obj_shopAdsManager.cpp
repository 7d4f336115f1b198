#include "shop/screen/obj_shopAdsManager.hpp"

#include <algorithm>
#include <vector>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/coins/add_fly_money.hpp"
#include "frame/settings/get_setting.hpp"
#include "shop/gift/obj_shopPrizeBtn.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"
#include "shop/tiles/obj_shopEntity.hpp"

void obj_shopAdsManager::show_rewarded_ad(int type) {
  // One reward at a time: a second request is dropped.
  if (currentRewardType != 0) return;
  currentRewardType = type;
  Game& game = this->game();
  // The service is made at start-up; a shop reached without it makes it here.
  if (!game.exists<mediation>()) game.create<mediationIronSource>(0, 0, 0);
  // No video on the desktop nor with ads off: paid at once.
  if (game.profile().os == engine::OsType::Desktop || g().ad == 0) {
    give_reward();
    return;
  }
  // The service reports back through give_reward or reset.
  if (auto* ads = game.first<mediation>()) ads->fnShowReward();
}

void obj_shopAdsManager::give_reward(int delay) {
  if (delay != -1) {
    alarm[kDelayedRewardAlarm] = delay;
    return;
  }
  Game& game = this->game();
  switch (static_cast<ShopRewardType>(currentRewardType)) {
    case ShopRewardType::coinsPack: {
      const engine::RoomDef& room = game.roomDef(game.room());
      float x = room.width / 2.0f, y = room.height / 2.0f;
      if (const obj_shopEntity* tile = findShopTile(game, ShopTileType::coins)) {
        x = tile->x;
        y = tile->y;
      }
      add_fly_money(game, kCoinsPackCount, 1, x, y, 40, 40, false, depth());
      break;
    }
    case ShopRewardType::gift:
      give_prize_components();
      break;
    case ShopRewardType::newSale:
      if (auto* panel = game.first<obj_shopSalePanel>()) panel->init(true);
      break;
    case ShopRewardType::none:
      break;
  }
  currentRewardType = 0;
}

void obj_shopAdsManager::give_prize_components() {
  Game& game = this->game();
  if (!game.exists<oLikesThingsController>()) game.create<oLikesThingsController>(0, 0, 0);
  alarm[kDeliveryAlarm] = 1;
}

bool obj_shopAdsManager::check_have_items() {
  prizeThings = {};
  event_user(kChoiceEvent);
  const bool none = !prizeThings.any();
  // Only the pictures stay, in the sprite cache, for the gift and the things bar.
  prizeThings = {};
  return none;
}

namespace {

// What the likes store holds for a category; a category it does not know holds nothing.
int collectiblesOf(const oLikesThingsController& store, int category) {
  const auto it = store.generalThingNumber.find(std::to_string(category));
  return it == store.generalThingNumber.end() ? 0 : it->second;
}

// The attachment indexes received in a category (nullptr: none yet).
const std::vector<int>* receivedOf(const oLikesThingsController& store, int category) {
  const auto it = store.receivedCollectibles.find(std::to_string(category));
  return it == store.receivedCollectibles.end() ? nullptr : &it->second;
}

int receivedCount(const oLikesThingsController& store, int category) {
  const std::vector<int>* got = receivedOf(store, category);
  return got ? static_cast<int>(got->size()) : 0;
}

bool received(const oLikesThingsController& store, int category, int attachmentIndex) {
  const std::vector<int>* got = receivedOf(store, category);
  return got && std::find(got->begin(), got->end(), attachmentIndex) != got->end();
}

}  // namespace

void obj_shopAdsManager::onUserEvent(int n) {
  if (n != kChoiceEvent) return;
  Game& game = this->game();
  const auto* store = game.first<oLikesThingsController>();
  if (!store) return;
  std::vector<int> used;
  for (PrizeThing* slot : prizeThings.all()) {
    // The category with the most collectibles missing; the earlier one on a tie; none when
    // nothing is missing anywhere.
    int pick = kNone, best = 0;
    for (int category : kGiftCategories) {
      if (std::find(used.begin(), used.end(), category) != used.end()) continue;
      const int missing = collectiblesOf(*store, category) - receivedCount(*store, category);
      if (missing > best) {
        best = missing;
        pick = category;
      }
    }
    used.push_back(pick);
    if (pick == kNone) continue;
    // Its first collectible, in catalogue order, not received yet.
    for (const stThing& thing : scDressupGetThings(pick)) {
      if (!thing.collection || received(*store, pick, thing.attachmentIndex)) continue;
      *slot = prizeThingOf(game, thing);
      break;
    }
  }
}

void obj_shopAdsManager::deliver(bool showBox) {
  Game& game = this->game();
  alarm[kDeliveryAlarm] = 0;
  auto* store = game.first<oLikesThingsController>();
  if (!store) return;
  // A store made for this gift fills its fields on its own first frame: it is filled now, so that
  // the choice sees the collection and the save below does not write an empty one over it.
  if (store->alarm[0] > 0) {
    store->alarm[0] = 0;
    store->onAlarm(0);
  }
  prizeThings = {};
  event_user(kChoiceEvent);
  for (const PrizeThing* thing : prizeThings.all())
    if (!thing->empty())
      store->receivedCollectibles[std::to_string(thing->category)].push_back(thing->attachmentIndex);
  // An empty slot gives -404, which is no thing.
  store->lastOpenThingSp1 = NewThingCode(prizeThings.thing1.category, prizeThings.thing1.attachmentIndex);
  store->lastOpenThingSp2 = NewThingCode(prizeThings.thing2.category, prizeThings.thing2.attachmentIndex);
  store->lastOpenThingSp3 = NewThingCode(prizeThings.thing3.category, prizeThings.thing3.attachmentIndex);
  // Saved before anything is shown: leaving the shop at any point keeps the things.
  reportUnsaved(game, store->fnSave(), kLikesThingsFile);
  if (!showBox) return;
  const engine::RoomDef& room = game.roomDef(game.room());
  auto& box = game.create<obj_shopPrizeBtn>(room.width / 2.0f - kBoxLeft, room.height / 2.0f, kBoxDepth);
  box.init_prize_icons(prizeThings.thing1, prizeThings.thing2, prizeThings.thing3);
  box.on_start_movement();
}

void obj_shopAdsManager::onAlarm(int index) {
  if (index == kDelayedRewardAlarm) give_reward();
  else if (index == kDeliveryAlarm) deliver(true);
}

void obj_shopAdsManager::onDestroy() {
  if (alarm[kDeliveryAlarm] > 0) deliver(true);
}

void obj_shopAdsManager::onRoomEnd() {
  if (alarm[kDeliveryAlarm] > 0) deliver(false);
}

void obj_shopAdsManager::onStep() {
  Game& game = this->game();
  if (currentRewardType == 0) {
    standInCurtain_ = engine::noone;
    return;
  }
  // An interstitial shown in place of the video pays only through a successful close, which
  // arms the delayed payment before its curtain goes. A curtain that went without one (the
  // interstitial failed to show, or never reported) leaves nothing to wait for: without this
  // the coins tile and the refresh button would stay dead until the shop closes.
  if (!standInCurtain_.valid()) {
    if (const auto* curtain = game.first<oInterBackgroundAnimation>()) standInCurtain_ = curtain->id();
    return;
  }
  if (game.exists(standInCurtain_)) return;
  standInCurtain_ = engine::noone;
  if (alarm[kDelayedRewardAlarm] <= 0) reset();
}
