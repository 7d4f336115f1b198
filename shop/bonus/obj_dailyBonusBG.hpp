#pragma once
// The daily bonus window's backdrop: a dim veil over the whole screen behind the window. A press
// on it, or the back key, takes the bonus.
#include "frame/touch/mtObj.hpp"

inline constexpr const char* kDailyBackdropName = "spr_daily_bg";
inline constexpr float kDailyBackdropScale = 10;

class obj_dailyBonusBG : public mtObj {
public:
  const char* objectName() const override { return "obj_dailyBonusBG"; }
  void onCreate() override;
  void onPress() override;
  void onBackKey() override;
};
