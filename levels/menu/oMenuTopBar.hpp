#pragma once
// Stand-in until the real one lands: the screen frame's top bar (the main menu, the album and the
// shop screen), the bar picture at its position.
#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"

class oMenuTopBar : public GameObject {
public:
  const char* objectName() const override { return "oMenuTopBar"; }
  void onCreate() override { sprite_index = loadSprite(game(), "sprites/menu/bar.png", "spMenuBar"); }
  void onDraw() override {
    if (game().sprites().exists(sprite_index)) drawSelf();
  }
};
