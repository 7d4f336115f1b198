#include "shop/screen/obj_shopAdsManager.hpp"

#include "dressup/likes/oLikesThingsController.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/coins/add_fly_money.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"
#include "shop/tiles/obj_shopEntity.hpp"

void obj_shopAdsManager::show_rewarded_ad(int type) {
  // 1. One reward at a time: a second request is dropped.
  if (currentRewardType != 0) return;
  // 2.
  currentRewardType = type;
  Game& game = this->game();
  // 3. The service is made at start-up; a shop reached without it makes it here.
  if (!game.exists<mediation>()) game.create<mediationIronSource>(0, 0, 0);
  // 4. No video on the desktop nor with ads off: paid at once.
  if (game.profile().os == engine::OsType::Desktop || g().ad == 0) {
    give_reward();
    return;
  }
  // 5. The service reports back through give_reward or reset.
  if (auto* ads = game.first<mediation>()) ads->fnShowReward();
}

void obj_shopAdsManager::give_reward(int delay) {
  // 1.
  if (delay != -1) {
    alarm[kDelayedRewardAlarm] = delay;
    return;
  }
  Game& game = this->game();
  // 2.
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
  // 3.
  currentRewardType = 0;
}

void obj_shopAdsManager::give_prize_components() {
  Game& game = this->game();
  if (!game.exists<oLikesThingsController>()) game.create<oLikesThingsController>(0, 0, 0);
  alarm[kDeliveryAlarm] = 1;
}

bool obj_shopAdsManager::check_have_items() {
  // Until the gift's choice is in, no collectible is offered: the gift tile shows "soon".
  return true;
}

void obj_shopAdsManager::onAlarm(int index) {
  if (index == kDelayedRewardAlarm) {
    give_reward();
  } else if (index == kDeliveryAlarm) {
    // The gift's delivery (the chosen things, their box) comes with the gift itself.
  }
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
