#pragma once
// The shop tile at the head of the dress-up things bar: the current category's icon with a coin
// and a plus sign. It pops in with the thing tiles, clips itself to the bar's rows and, while it
// lies inside them, takes the taps the bar's scroller hands it (user event 0), which open the shop
// over the paused dress-up screen.
#include <string>

#include "frame/touch/mtObj.hpp"

inline constexpr const char* kShopGameBtnBackground =
    "sprites/miniGames/dressup/main/thingsBar/backgroundBtn.png";
inline constexpr float kShopGameBtnScale = 0.8f;

// The tile's appear curve: the drawing scale over the ramp 0..1, a pop past the resting 0.8 and
// back onto it.
float shopGameBtnPopIn(float t);
// The icon file of a category: its name, but for the categories whose icons are named otherwise.
std::string shopGameBtnIconName(const std::string& category);

class obj_shopGameBtn : public mtObj {
public:
  const char* objectName() const override { return "obj_shopGameBtn"; }

  static constexpr int kShopEvent = 0;

  engine::SpriteId spPlusIcon{};
  engine::SpriteId spCoinIcon{};
  std::string CategoryThing;
  engine::SpriteId spCategoryThing{};
  engine::InstanceId oBar = engine::noone;
  float show_in = 0;
  float show_out = 1;
  engine::SpriteId pre_sprite{};
  bool outBar = false;

  // The icon of the category the bar lists.
  void init(const std::string& categoryName);

  void onCreate() override;
  // Timer 0: the staggered start of the appear ramp.
  void onAlarm(int index) override;
  // Touchable only while visible and inside the bar's rows.
  void onStep() override;
  void onDraw() override;
  // 0: the shop overlay.
  void onUserEvent(int n) override;
};
