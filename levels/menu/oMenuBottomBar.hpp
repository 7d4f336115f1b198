#pragma once
// The frame bar along the bottom of the main menu, the album and the shop screen: the top bar's
// picture upside down.
#include "frame/core/game.hpp"

class oMenuBottomBar : public GameObject {
public:
  const char* objectName() const override { return "oMenuBottomBar"; }
  void onCreate() override;
  void onDraw() override;
};
