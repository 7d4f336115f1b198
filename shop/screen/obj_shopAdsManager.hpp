#pragma once
// The shop's reward manager: the one place where the shop's offers turn into payments. It keeps
// at most one pending reward, asks the advertising service for a video where one is shown (or
// pays at once on the desktop and with ads off), and pays when the service reports back. It also
// chooses and delivers the gift of collectibles bought with coins. One manager lives per shop
// visit; a reward still pending when it goes is lost, but a gift paid for is always delivered.

#include "frame/core/game.hpp"
#include "levels/gift/prize_things.hpp"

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

  static constexpr int kDeliveryAlarm = 0;
  static constexpr int kDelayedRewardAlarm = 1;

  // The pending reward (a ShopRewardType as its number); 0 when none.
  int currentRewardType = 0;
  // The gift's three things (thing1..thing3); empty records at creation.
  PrizeThings prizeThings;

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

  // The gift's choice (user event 0): fills the three records, emptied by the caller, from the
  // categories with the most collectibles missing.
  static constexpr int kChoiceEvent = 0;
  // The gift categories in the order the choice visits them (print, bezel and bracelet never).
  static constexpr int kGiftCategories[14] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 15, 16};
  // Where the box is made: this far left of the room centre, in front of everything of the shop.
  static constexpr float kBoxLeft = 125;
  static constexpr int kBoxDepth = -100;

  void onUserEvent(int n) override;
  void onAlarm(int index) override;
  // A delivery still armed is made at once: the gift bought is never lost.
  void onDestroy() override;
  // Watches the curtain of an interstitial shown in place of the video.
  void onStep() override;
  // Leaving the room with a delivery armed saves the things (the box would go with the room).
  void onRoomEnd() override;

private:
  // The delivery: the things chosen, added to the collection and saved, then shown in the box.
  void deliver(bool showBox);
  // The curtain that came up while a reward was pending.
  engine::InstanceId standInCurtain_ = engine::noone;
};
