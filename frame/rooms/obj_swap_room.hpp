#pragma once
// The cross-fade of a room change: the snapshot of the old screen drawn to the window with the
// new screen fading in over it.
#include "frame/core/game.hpp"

class obj_swap_room : public GameObject {
public:
  explicit obj_swap_room(int effect) : type(effect) { persistent = true; }
  const char* objectName() const override { return "obj_swap_room"; }

  // 0: takes the snapshot and stops the automatic drawing of the surface (an effect other
  // than the cross-fade ends at once); 1: ends the effect.
  void onUserEvent(int n) override;
  void onDraw() override {}
  void onPostDraw() override;

  int type;
  float pos = 0;
  float anim_sped = 0.1f;
  engine::SpriteId snapshot{};
};
