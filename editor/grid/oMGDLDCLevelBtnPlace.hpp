#pragma once
// A cell of the grid: one level position (a series row, a level column). Drawn as its frame over
// the level button lying on it; not touchable.
#include <string>

#include "frame/core/game.hpp"

class oMGDLDCLevelBtnPlace : public GameObject {
public:
  const char* objectName() const override { return "oMGDLDCLevelBtnPlace"; }
  // The column, 0..4.
  int index = 0;
  // The row as text, "0".."6"; empty for none.
  std::string series;
  // The level button lying on the cell, or noone.
  engine::InstanceId taskBtn = engine::noone;

  void onCreate() override;
  // The record key of the cell: series "_" index.
  std::string key() const { return series + "_" + std::to_string(index); }
};
