#pragma once
// The dialog base: a modal window in front of the screen with a dimming screen locker one depth
// step behind it. A tap on the dim area, the back key or user event 0 closes it; it takes its
// locker and close cross with it. No dialog pauses the game.
#include <string_view>

#include "frame/touch/mtObj.hpp"

class oDlgParrent : public mtObj {
public:
  const char* objectName() const override { return "oDlgParrent"; }

  static constexpr int kDepth = -1000;
  static constexpr float kFrameScale = 0.8f;
  // The colour the dialogs tint their (white) text sprites with.
  static constexpr engine::Colour kTextColour = engine::makeColourRgb(92, 44, 112);

  engine::InstanceId oScreenLocker = engine::noone;
  engine::InstanceId oCloseBtn = engine::noone;
  // The common frame picture, drawn at 0.8 and used unscaled as the touch shape.
  engine::SpriteId frameSprite{};

  // Depth -1000, takes the back key; the locker comes one frame later (timer 0).
  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;
  void onBackKey() override { destroy(); }
  void onDestroy() override;
  void onDraw() override;

protected:
  // Loads the frame picture and makes it the collision mask.
  void setFrame(std::string_view cacheName);
  void drawFrame();
  // Draws the dialog's text centred at (x, ty) at scale 1, or smaller when its letters would
  // come nearer than kTextGap to `above` (the lowest ink of what stands over it) or to the OK
  // button below it (its picture centred at y + kOkButtonDy).
  void drawText(engine::SpriteId text, float ty, float above);

  static constexpr float kOkButtonDy = 120;
  static constexpr float kTextGap = 6;
};
