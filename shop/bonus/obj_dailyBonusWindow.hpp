#pragma once
// The daily bonus window: the dice picture with the title in the player's language. It builds the
// full-screen backdrop behind it, the two get buttons in front and puts the coin counter in front
// of them all; it keeps the counter visible while it is open and takes its backdrop and buttons
// with it when it goes.
#include "frame/core/game.hpp"

inline constexpr const char* kDailyWindowSprite = "sprites/menu/daily/Daily_BonusDice.png";
inline constexpr const char* kDailyWindowCache = "DailyWindow";
inline constexpr int kDailyWindowDepth = -75;
inline constexpr float kDailyWindowScale = 0.7f;

class obj_dailyBonusWindow : public GameObject {
public:
  const char* objectName() const override { return "obj_dailyBonusWindow"; }

  // The title picture.
  engine::SpriteId spWindowTitle{};

  void onCreate() override;
  // Builds the backdrop, the get buttons and the coin counter's place.
  void onWindowActivated();
  // At the end of every frame the coin counter takes the window's visibility.
  void onEndStep() override;
  void onDraw() override;
  void onDestroy() override;
};
