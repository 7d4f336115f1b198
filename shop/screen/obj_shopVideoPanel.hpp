#pragma once
// The panel of the shop's two offers: its ribbon title, the coins tile at the left and the gift
// tile at the right. It removes every shop tile when it goes.
#include "frame/core/game.hpp"

class obj_shopVideoPanel : public GameObject {
public:
  const char* objectName() const override { return "obj_shopVideoPanel"; }

  float panelHeight = 200;
  engine::SpriteId spVideoText{};
  engine::InstanceId entityFirst = engine::noone;
  engine::InstanceId entitySecond = engine::noone;

  // Makes the coins tile and the gift tile.
  void init();

  void onCreate() override;
  void onDraw() override;
  void onDestroy() override;
};
