#pragma once
// The top bar of the menu-like screens (main menu, album, shop): one picture at its position.
#include "frame/core/game.hpp"

class oMenuTopBar : public GameObject {
public:
  const char* objectName() const override { return "oMenuTopBar"; }
  void onCreate() override;
};
