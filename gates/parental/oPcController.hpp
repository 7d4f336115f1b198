#pragma once
// The parental panel's controller: the two headings, and one frame after it starts every button
// of the panel. Rows stand at heights of the 1024-unit reference stretched by ratioH; the privacy
// and terms links sit 30 units above the bottom of the screen.
#include "frame/texts/_text_to_sprite.hpp"
#include "frame/core/game.hpp"

class oPcController : public GameObject {
public:
  const char* objectName() const override { return "oPcController"; }

  static constexpr int kButtonDepth = -50;
  static constexpr int kBuildAlarm = 0;

  // display_h / the room's height.
  float ratioH = 1;
  TextSprite spTextSettings;
  TextSprite spTextSocial;

  // The screen height of a row at reference height k.
  float rowY(float k) const;
  // The height of the privacy and terms links.
  float linksY() const;

  void onCreate() override;
  void onAlarm(int index) override;
  void onRoomEnd() override;
  void onDestroy() override;
  void onDraw() override;

private:
  void createButtons();
};
