#pragma once
// The main menu's exit question: a text, an OK button that ends the game and a close cross.
#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/texts/_text_to_sprite.hpp"

class oDlgExitController : public oDlgParrent {
public:
  const char* objectName() const override { return "oDlgExitController"; }
  TextSprite text;
  engine::InstanceId okBtn = engine::noone;

  void onCreate() override;
  void onDestroy() override;
  void onDraw() override;
};
