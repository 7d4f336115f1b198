#pragma once
// The scenery behind the girl on the dress-up screen: the level's own background picture, which
// fades in two seconds after the screen opens, and in front of it a room picture and the carpet
// the girl stands on. The camera zoom scales and moves it (image scale and y).
#include "frame/core/game.hpp"

inline constexpr const char* kBackRoomFile = "sprites/miniGames/dressup/main/backRoom.png";
inline constexpr const char* kBackRoomCarpetFile =
    "sprites/miniGames/dressup/main/backRoomCarpet.png";

class oDrpMainBackground : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainBackground"; }

  void onCreate() override;
  // Alarm 0: the carpet goes under the girl's feet. Alarm 1: the level background starts to fade
  // in.
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;

  // The level's background picture (of the current level) and its alpha.
  engine::SpriteId spBackground{};
  float backgroundAlpha = 0;
  // Vertical distance from the background's centre to the carpet, in room units.
  float carpetOffsetY = 100;

 private:
  static constexpr int kFadeSteps = 20;
  bool fading_ = false;
  int fadeSteps_ = 0;
  engine::SpriteId room_{};
  engine::SpriteId carpet_{};
};
