#pragma once
// The buy button of a shop tile. A press is taken only while its tile is open and no other buy
// button of the shop holds the purchase lock; the action, when the press animation ends, spends
// the coins (or asks for the coins offer's reward) and frees the lock five frames later.
#include "frame/widgets/oButtonParrent.hpp"
#include "shop/sale/sale_slot_record.hpp"

inline constexpr float kShopButtonScale = 0.8f;
inline constexpr int kPurchaseLockFrames = 5;
inline constexpr int kGiftCost = 100;

class obj_shopPurchaseBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_shopPurchaseBtn"; }

  engine::InstanceId currentParentEntity = engine::noone;
  int currentBtnType = 2;
  int cost = 0;
  SaleSlot data;

  // Binds the button to its tile, type and price (and a sale tile's slot record); the coins
  // tile's button shows the video or the free picture by the ads flag.
  void init(engine::InstanceId tile, int type, int price, SaleSlot record = nullptr);

  void onCreate() override;
  void onPress() override;
  void onUserEvent(int n) override;
  void onDraw() override;

  // Whether its picture is drawn grey now: too few coins, or a blocked tile.
  bool greyed() const;

private:
  bool tileBlocked() const;
  void salePurchase();
  void giftPurchase();
  void coinsOffer();
  // Too few coins: every coins tile and the coin counter pulse, with the helper sound.
  void notEnough();
};
