#pragma once
// The tag strip of the prize photo: a white band along the photo's bottom with one tag per level
// tag, made one frame after the strip, in the level's order: two to a row, the third of exactly
// three centred below. Destroying the strip destroys its tags.
#include <vector>

#include "frame/core/game.hpp"

class oDrpPrizeTagsBar : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeTagsBar"; }

  // The photo whose frame the band follows.
  engine::InstanceId photo = engine::noone;
  std::vector<engine::InstanceId> tags;

  void onCreate() override { alarm[0] = 1; }
  void onAlarm(int index) override;
  void onDestroy() override;
  void onDraw() override;

  // Where tag i of n stands, relative to the strip.
  static void tagPlace(int i, int n, float* dx, float* dy);
};
