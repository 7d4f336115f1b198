#pragma once
// The frame bar along the top of the main menu, the album and the shop screen.
#include "frame/core/game.hpp"

inline constexpr const char* kMenuBarFile = "sprites/menu/bar.png";
inline constexpr const char* kMenuBarCache = "spMenuBar";

class oMenuTopBar : public GameObject {
public:
  const char* objectName() const override { return "oMenuTopBar"; }
  void onCreate() override;
  void onDraw() override;
};
