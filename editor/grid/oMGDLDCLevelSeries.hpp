#pragma once
// A row label of the grid: the series' name over its position.
#include <string>

#include "frame/core/game.hpp"

class oMGDLDCLevelSeries : public GameObject {
public:
  const char* objectName() const override { return "oMGDLDCLevelSeries"; }
  std::string text;
  void onDraw() override;
};
