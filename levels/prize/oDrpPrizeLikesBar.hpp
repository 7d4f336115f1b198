#pragma once
// The likes bar of the prize screen: a bar that fills towards the likes target as the hearts
// land, with the likes so far over the target ("12 / 30", never beyond the target). It is made
// only when there is a prize, and puts the gift box beside itself. A target of 0 shows the bar
// full and divides nothing.
#include <string>

#include "frame/core/game.hpp"

class oDrpPrizeLikesBar : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeLikesBar"; }

  static constexpr float kScale = 0.8f;

  engine::SpriteId spHeart{}, spBarEmpty{}, spBarFull{};
  // Full-bar picture pixels per like (0 for a target of 0).
  float pixelsByLike = 0;
  // Likes shown, from the controller's currentLikes when the bar is made.
  int currentValue = 0;
  std::string text;
  // Width of the filled part in full-bar picture pixels.
  float fullBarCurrentDrawPart = 0;
  engine::InstanceId giftBox = engine::noone;

  void fnUpdateProgressBar(int value);
  void fnAddLike(int amount = 1);

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;

private:
  int target_ = 0;
};
