#pragma once
// The backdrop behind the shop's offers panel: one picture, squeezed a little in height.
#include "frame/core/game.hpp"

inline constexpr const char* kShopVideoBackdropFile = "sprites/menu/shopMonetize/shop_bg_1.png";

class ShopVideoBackdrop : public GameObject {
public:
  const char* objectName() const override { return "ShopVideoBackdrop"; }
  void onCreate() override;
};
