#pragma once
// What the parental panel's buttons share: a picture at the panel's scale and, on some, a text
// label drawn at the button's current scale (so it shrinks with the press).
#include <string_view>

#include "frame/texts/_text_to_sprite.hpp"
#include "frame/widgets/oButtonParrent.hpp"

class PcButton : public oButtonParrent {
public:
  const char* objectName() const override { return "PcButton"; }

  // The panel's ink for texts on the pale background.
  static constexpr engine::Colour kInk = engine::makeColourRgb(92, 44, 112);

  // A label keeps to the middle of its picture: at most this share of the picture's width (the
  // icon at the picture's left end stays clear) and of its height; a longer one is narrowed.
  static constexpr float kLabelWidthShare = 0.6f, kLabelHeightShare = 0.8f;

  TextSprite label;
  engine::Colour labelColour = engine::c_white;

  void onDraw() override;

protected:
  void setPicture(std::string_view path, std::string_view cacheName, float scale);
  void setLabel(std::string_view text, int size, int style, int width);
  void drawLabel();
};

class oDlgNoInetController;
// Opens the no-internet dialog at the room centre when the device is offline and returns it;
// nullptr when online.
oDlgNoInetController* openNoInternetIfOffline(Game& game);
