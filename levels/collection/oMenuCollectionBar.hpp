#pragma once
// Stand-in until the real one lands: the collection window. While one exists the main menu's back
// key closes it (destroys it) and does nothing else.
#include "frame/core/game.hpp"

class oMenuCollectionBar : public GameObject {
public:
  const char* objectName() const override { return "oMenuCollectionBar"; }
  void onDraw() override {}
};
