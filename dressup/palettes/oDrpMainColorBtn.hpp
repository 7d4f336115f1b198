#pragma once
// A colour swatch of the dress-up colour bar: a round button tinted with its colour. Its action
// (user event 10, when the press animation ends) tints what the girl wears on the thing's slot,
// records the colour for the visit, plays the paint sound and sends "0_color_change". The swatch
// of the current colour is active and drawn with a frame, black around the three lightest
// colours and white around every other.
//
// Timer 0 (the button base's record of the rest scale) also works out the frame colour; the bar
// arms it one frame after laying the swatch out.
#include "frame/widgets/oButtonParrent.hpp"

inline constexpr const char* kColorBtnPicture = "sprites/miniGames/dressup/main/colorBar/btn.png";
inline constexpr const char* kColorBtnFramePicture =
    "sprites/miniGames/dressup/main/colorBar/colorFrame.png";

class oDrpMainColorBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oDrpMainColorBtn"; }

  static constexpr float kFrameScale = 1.7f;

  // An engine colour (0xBBGGRR); white at creation.
  engine::Colour color = engine::c_white;
  bool active = false;
  engine::Colour activeFrameColor = engine::c_white;
  int index = 0;
  // The thing tile the bar was shown for.
  engine::InstanceId oThing = engine::noone;
  float elementScale = 0.7f;
  engine::SpriteId spBtn{}, spFrame{};

  // The frame colour of a swatch colour: black for #FEFFFF, #FFFDF8 and white, else white.
  static engine::Colour frameColourOf(engine::Colour colour);

  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;
  void onDraw() override;
};
