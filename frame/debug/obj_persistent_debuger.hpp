#pragma once
// Test keys of the desktop build (nothing on phones and tablets): F1 +100 coins in memory,
// R restart the room, U photo-mode fade of the dress-up screen, Q ten flying coins at the mouse,
// F2 the daily-bonus window, F3 back to the main menu. None of them acts while a text field holds
// the keyboard.
#include "frame/core/game.hpp"

class obj_persistent_debuger : public GameObject {
public:
  const char* objectName() const override { return "obj_persistent_debuger"; }
  void onCreate() override { persistent = true; }
  void onStep() override;
};
