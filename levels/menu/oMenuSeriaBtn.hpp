#pragma once
// A level tile of a series row: the level's backdrop seen through the tile's mask and the girl
// of the level (her finished portrait once the level is complete). Within a series the levels
// open in order: the first is always open, a later one once the one before it is complete. A tap,
// passed on by the series scroll, starts the level on the task screen; a locked tile starts the
// series' open level instead.
#include "dressup/level/LevelRecord.hpp"
#include "frame/widgets/oButtonParrent.hpp"

class oMenuSeriaBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oMenuSeriaBtn"; }

  static constexpr int kComplete = 0, kActive = 1, kLocked = 2;
  // Until the set-up.
  static constexpr int kUnknown = -1;
  static constexpr int kTapEvent = 0;
  static constexpr float kGirlScale = 0.37f;
  static constexpr float kMaskScale = 1.04f;

  // Set by the bar.
  int index = 0;
  int seria = 0;
  LevelRecord levelData;
  int seriaLevelsNumber = 5;
  engine::SpriteId maskSprite{};
  int maskFrame = 0;

  // Computed at the set-up.
  int state = kUnknown;
  engine::SpriteId spBackground{};
  engine::SpriteId spGirl{};
  engine::SpriteId spActiveFrame{};
  float activeFrameOffset = 0;

  // The touch shape.
  void onCreate() override;
  // Timer 0: the button's rest size, then the tile's set-up.
  void onAlarm(int n) override;
  // 0: the tap (the tile's action).
  void onUserEvent(int n) override;
  void onDraw() override;

private:
  void setUp();
  void tap();
  // The index of the series' open tile; kNone when it shows none.
  int activeIndexOfSeria() const;
};
