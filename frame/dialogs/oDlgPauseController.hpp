#pragma once
// The dress-up screen's pause dialog: a picture and the back, replay and menu buttons.
#include "frame/dialogs/oDlgParrent.hpp"

class oDlgPauseController : public oDlgParrent {
public:
  const char* objectName() const override { return "oDlgPauseController"; }
  engine::SpriteId picture{};
  engine::InstanceId backBtn = engine::noone, replayBtn = engine::noone, menuBtn = engine::noone;

  void onCreate() override;
  void onDestroy() override;
  void onDraw() override;
};

// The pause dialog's analytics report with an action word ("enter", "return", "restart", "menu").
void reportPause(Game& game, const char* action);
