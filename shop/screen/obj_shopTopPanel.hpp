#pragma once
// The shop's top row: the back button at the left and the coin counter at the right, in front
// of everything else of the shop. It draws nothing itself and removes both when it goes.
#include "frame/core/game.hpp"

class obj_shopTopPanel : public GameObject {
public:
  const char* objectName() const override { return "obj_shopTopPanel"; }

  engine::InstanceId coin_info = engine::noone;
  engine::InstanceId backBtn = engine::noone;

  void init();
  void onDraw() override {}
  void onDestroy() override;
};
