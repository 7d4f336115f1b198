#pragma once
// The notice that a reward video gave nothing: a picture, a text and an OK button.
#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/texts/_text_to_sprite.hpp"

class oDlgNoRewardController : public oDlgParrent {
public:
  const char* objectName() const override { return "oDlgNoRewardController"; }
  engine::SpriteId picture{};
  TextSprite text;

  void onCreate() override;
  void onDestroy() override;
  void onDraw() override;
};
