#pragma once
// A touchable full-screen dimmer: swallows every touch behind it; a press runs user event `ev`
// of `obj`. Used behind dialogs and wherever a screen blocks touches.
#include "frame/touch/mtObj.hpp"

class obj_screen_locker : public mtObj {
public:
  const char* objectName() const override { return "obj_screen_locker"; }

  float imageAlpha = 0.6f;
  engine::InstanceId obj = engine::noone;
  int ev = 0;

  // At the view's top-left corner, (game_width + 500) x (game_height + 500), 10 in front of the
  // frontmost instance.
  void onCreate() override;
  void onDraw() override;
  void onPress() override;
};

// The analytics report of a tap that closes something while the parental gate is open.
void reportCaptchaDismiss(Game& game);
