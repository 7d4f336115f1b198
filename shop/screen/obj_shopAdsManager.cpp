#include "shop/screen/obj_shopAdsManager.hpp"

#include <algorithm>
#include <map>
#include <string>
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
      // A gift that cannot be saved is not given; the store reported it.
      if (!give_prize_components()) game.console().line("shop: the gift could not be saved; nothing given");
      break;
    case ShopRewardType::newSale:
      if (auto* panel = game.first<obj_shopSalePanel>()) panel->init(true);
      break;
    case ShopRewardType::none:
      break;
  }
  currentRewardType = 0;
}

bool obj_shopAdsManager::give_prize_components() {
  Game& game = this->game();
  if (!game.exists<oLikesThingsController>()) game.create<oLikesThingsController>(0, 0, 0);
  auto* store = game.first<oLikesThingsController>();
  if (!store) return false;
  // A store made for this gift fills its fields on its own first frame: it is filled now, so that
  // the choice sees the collection and the save below does not write an empty one over it.
  if (store->alarm[0] > 0) {
    store->alarm[0] = 0;
    store->onAlarm(0);
  }
  // The three things chosen, and the last ones opened kept in case the gift is taken back.
  prizeThings = {};
  event_user(kChoiceEvent);
  given_ = prizeThings;
  givenSp_[0] = store->lastOpenThingSp1;
  givenSp_[1] = store->lastOpenThingSp2;
  givenSp_[2] = store->lastOpenThingSp3;
  // Each becomes a received collectible.
  for (const PrizeThing* thing : given_.all())
    if (!thing->empty())
      store->receivedCollectibles[std::to_string(thing->category)].push_back(thing->attachmentIndex);
  // An empty slot gives -404, which is no thing.
  store->lastOpenThingSp1 = NewThingCode(given_.thing1.category, given_.thing1.attachmentIndex);
  store->lastOpenThingSp2 = NewThingCode(given_.thing2.category, given_.thing2.attachmentIndex);
  store->lastOpenThingSp3 = NewThingCode(given_.thing3.category, given_.thing3.attachmentIndex);
  // Saved in the frame of the gift, before it is paid and before anything is shown: leaving
  // the shop, or the game stopping, at any point keeps the things.
  if (!store->fnSave()) {
    // Not given: the collection as it was, in memory as in the file.
    withdrawFrom(*store);
    given_ = {};
    return false;
  }
  // The box, on the next frame.
  alarm[kDeliveryAlarm] = 1;
  return true;
}

void obj_shopAdsManager::withdrawFrom(oLikesThingsController& store) const {
  for (const PrizeThing* thing : given_.all()) {
    if (thing->empty()) continue;
    std::vector<int>& list = store.receivedCollectibles[std::to_string(thing->category)];
    if (!list.empty() && list.back() == thing->attachmentIndex) list.pop_back();
  }
  store.lastOpenThingSp1 = givenSp_[0];
  store.lastOpenThingSp2 = givenSp_[1];
  store.lastOpenThingSp3 = givenSp_[2];
}

bool obj_shopAdsManager::take_back_gift() {
  Game& game = this->game();
  auto* store = game.first<oLikesThingsController>();
  if (!store) return false;
  const std::map<std::string, std::vector<int>> before = store->receivedCollectibles;
  const int sp[3] = {store->lastOpenThingSp1, store->lastOpenThingSp2, store->lastOpenThingSp3};
  withdrawFrom(*store);
  if (!store->fnSave()) {
    // The saved store still holds the gift: so does the store in memory.
    store->receivedCollectibles = before;
    store->lastOpenThingSp1 = sp[0];
    store->lastOpenThingSp2 = sp[1];
    store->lastOpenThingSp3 = sp[2];
    return false;
  }
  alarm[kDeliveryAlarm] = 0;
  given_ = {};
  return true;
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

void obj_shopAdsManager::showTheBox() {
  Game& game = this->game();
  alarm[kDeliveryAlarm] = 0;
  const engine::RoomDef& room = game.roomDef(game.room());
  auto& box = game.create<obj_shopPrizeBtn>(room.width / 2.0f - kBoxLeft, room.height / 2.0f, kBoxDepth);
  box.init_prize_icons(given_.thing1, given_.thing2, given_.thing3);
  box.on_start_movement();
}

void obj_shopAdsManager::onAlarm(int index) {
  if (index == kDelayedRewardAlarm) give_reward();
  else if (index == kDeliveryAlarm) showTheBox();
}

void obj_shopAdsManager::onDestroy() {
  if (alarm[kDeliveryAlarm] > 0) showTheBox();
}

void obj_shopAdsManager::onRoomEnd() { alarm[kDeliveryAlarm] = 0; }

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
