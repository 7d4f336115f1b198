#pragma once
// Stand-in until the real one lands: the screen frame's bottom bar, the top bar's picture
// mirrored vertically.
#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"

class oMenuBottomBar : public GameObject {
public:
  const char* objectName() const override { return "oMenuBottomBar"; }
  void onCreate() override {
    sprite_index = loadSprite(game(), "sprites/menu/bar.png", "spMenuBar");
    image_yscale = -1;
  }
  void onDraw() override {
    if (game().sprites().exists(sprite_index)) drawSelf();
  }
};
