#pragma once
// SAVE: a press released over it writes every level on the grid to the level file and makes
// them the game's levels. No confirmation, no message; it can be pressed any number of times.
#include "frame/widgets/oButtonParrent.hpp"

class oMGDLDCSaveBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oMGDLDCSaveBtn"; }
  void onCreate() override;
  void onReleaseOver() override;
  void onDraw() override;
};
