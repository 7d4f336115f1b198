#pragma once
// The no-internet notice: a picture, a text and an OK button made one frame after the dialog.
#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/texts/_text_to_sprite.hpp"

class oDlgNoInetController : public oDlgParrent {
public:
  const char* objectName() const override { return "oDlgNoInetController"; }
  engine::SpriteId picture{};
  TextSprite text;

  void onCreate() override;
  void onAlarm(int index) override;
  void onDestroy() override;
  void onDraw() override;
};

// Removes every OK button of the no-internet and no-reward dialogs.
void destroyNoInetOkButtons(Game& game);
