#pragma once
// The shop's gift box: the box of the three collectibles just bought with coins. It is the gift
// box of the prize screen with a veil (obj_shopPrizeBg) over everything below it and the menu's
// hearts behind it; it shows no pointing hand, and 65 frames after its bars it goes away by
// itself. Going, it takes its companions with it and tells the gift tile whether anything is
// left to give: when nothing is, the tile shows "soon" instead of the cooldown.
//
// The reward manager makes it one frame after the purchase, once the things are saved. Closing
// the shop does not remove it: over the dress-up screen it stays until it has been opened.
#include "levels/gift/gift_box.hpp"

class obj_shopPrizeBtn : public GiftBox {
public:
  const char* objectName() const override { return "obj_shopPrizeBtn"; }

  // The veil and the hearts.
  engine::InstanceId oBg = engine::noone;
  engine::InstanceId oHearts = engine::noone;

  void onCreate() override;
  void onDestroy() override;
};
