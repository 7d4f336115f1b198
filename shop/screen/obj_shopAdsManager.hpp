#pragma once
// The shop's reward manager: the one place where the shop's offers turn into payments. It keeps
// at most one pending reward, asks the advertising service for a video where one is shown (or
// pays at once on the desktop and with ads off), and pays when the service reports back. It also
// chooses and delivers the gift of collectibles bought with coins. One manager lives per shop
// visit; a reward still pending when it goes is lost, but a gift paid for is always delivered.

#include "frame/core/game.hpp"
#include "levels/gift/prize_things.hpp"

class oLikesThingsController;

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
  // The gift of collectibles, whatever is pending: the things are chosen, added to the collection
  // and saved at once; the box that shows them comes on the next frame. False when the collection
  // could not be saved: then nothing is given (the store as it was) and no box comes.
  [[nodiscard]] bool give_prize_components();
  // Takes the gift just given back out of the collection, for a gift that could not be paid, and
  // saves the store; the box does not come. False when that save failed: the gift stays given.
  [[nodiscard]] bool take_back_gift();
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
  // A box still due is shown at once (over the dress-up screen the overlay's close removes the
  // manager first).
  void onDestroy() override;
  // Watches the curtain of an interstitial shown in place of the video.
  void onStep() override;
  // Leaving the room before the box came: the things are saved already, the box goes unseen.
  void onRoomEnd() override;

private:
  // The box with the things given, one frame after the gift.
  void showTheBox();
  // The things given out of the store's collection again, and its last-open codes as before.
  void withdrawFrom(oLikesThingsController& store) const;
  // The gift given and saved, kept for its box and for a take-back.
  PrizeThings given_;
  int givenSp_[3] = {kNone, kNone, kNone};  // the store's last-open codes before the gift
  // The curtain that came up while a reward was pending.
  engine::InstanceId standInCurtain_ = engine::noone;
};
