#pragma once
// The framed level photo of the prize screen: the finished girl in front of the level's
// background, the series title, on a white frame that bounces in from 1.15 times its size. It
// makes its followers and keeps them on the frame through the bounce: the tag strip, the likes
// heart, the coin counter and the coin panel. The coin panel's visibility follows the photo's,
// and while a photo exists the panel does not step down under the banner.
//
// A photo made on a prize screen that judged no level shows nothing and makes no followers.
#include "frame/core/game.hpp"

class oDrpPrizePhoto : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizePhoto"; }

  static constexpr float kCreateScale = 1.15f;

  // The photo's scale and the way it is going (-1 shrinking, 1 growing).
  float startScale = kCreateScale;
  int side = -1;
  // The frame, recomputed with the scale.
  float frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
  // The followers.
  engine::InstanceId coinsPanel = engine::noone;
  engine::InstanceId& coinPanel = coinsPanel;  // the name the coin counter's code knows
  engine::InstanceId tagsBar = engine::noone;
  engine::InstanceId heart = engine::noone;
  engine::InstanceId coinsCounter = engine::noone;
  engine::SpriteId spSeriaText{};

  bool bouncing() const { return startScale != 1.0f; }

  void onCreate() override;
  void onStep() override;
  void onDraw() override;

private:
  void computeFrame();
  void placeFollowers();
  bool shows_ = false;
  std::uint64_t createdFrame_ = 0;
};
