#pragma once
// The full-screen veil behind the shop's gift box. While it exists it takes every press and the
// back key and does nothing with them, so nothing below it (the shop, or the dress-up screen once
// the shop overlay has closed) can be reached until the box has been opened and has gone.
#include "frame/touch/mtObj.hpp"

inline constexpr const char* kShopPrizeBgName = "spr_shop_prize_bg";

class obj_shopPrizeBg : public mtObj {
public:
  const char* objectName() const override { return "obj_shopPrizeBg"; }
  // Presses and back keys it has swallowed (to see that it took them).
  int takenPresses = 0;
  int takenBackKeys = 0;

  void onCreate() override;
  void onPress() override { ++takenPresses; }
  void onBackKey() override { ++takenBackKeys; }
};
