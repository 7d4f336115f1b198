#pragma once
// The shop's reward manager: the one place where the shop's offers turn into payments. It keeps
// at most one pending reward, asks the advertising service for a video where one is shown (or
// pays at once on the desktop and with ads off), and pays when the service reports back. One
// manager lives per shop visit; a reward still pending when it goes is lost.
#include <array>
#include <string>

#include "engine/gfx/sprites.hpp"
#include "frame/core/game.hpp"

// The reward pending in the manager. There is no 1.
enum class ShopRewardType : int {
  none = 0,
  coinsPack = 2,   // 15 flying coins of 1 from the coins tile
  gift = 3,        // the gift of collectibles
  newSale = 4,     // a new sale selection
};

inline constexpr int kCoinsPackCount = 15;

class obj_shopAdsManager : public GameObject {
public:
  const char* objectName() const override { return "obj_shopAdsManager"; }

  // One of the gift's three things; category -4 is an empty record.
  struct PrizeThing {
    int category = -4;
    std::string categoryName;
    int attachmentIndex = -4;
    engine::SpriteId spPrizeThingPainted{};
    engine::SpriteId spPrizeThingUnpainted{};
    int color = 16777215;
  };

  static constexpr int kDeliveryAlarm = 0;
  static constexpr int kDelayedRewardAlarm = 1;

  // The pending reward (a ShopRewardType as its number); 0 when none.
  int currentRewardType = 0;
  std::array<PrizeThing, 3> prizeThings{};

  // Asks for a reward (2, 3 or 4); dropped while another one is pending.
  void show_rewarded_ad(int type);
  // Pays the pending reward now, or `delay` frames from now.
  virtual void give_reward(int delay = -1);
  // Forgets the pending reward without paying it.
  virtual void reset() { currentRewardType = 0; }
  // Starts the gift of collectibles, whatever is pending.
  void give_prize_components();
  // True when no collectible is left to give.
  bool check_have_items();

  void onAlarm(int index) override;
  // Watches the curtain of an interstitial shown in place of the video.
  void onStep() override;

private:
  // The curtain that came up while a reward was pending.
  engine::InstanceId standInCurtain_ = engine::noone;
};
