#pragma once
// A level button of the grid: it carries one level record. Dragged from the stack onto a cell it
// makes a new level; dragged to another cell it moves there (swapping with the level there);
// dragged off the grid it goes back to the stack and its level leaves the grid. A click on a
// placed button selects its level; a right click on it, when its last left press was a click,
// resets the level to a new one.
#include <nlohmann/json.hpp>

#include "dressup/level/LevelRecord.hpp"
#include "frame/touch/mtObj.hpp"

class oMGDLDCLevelBtnPlace;

class oMGDLDCLevelBtn : public mtObj {
public:
  const char* objectName() const override { return "oMGDLDCLevelBtn"; }

  static constexpr int kTagsAlarm = 0;

  // Its level record, and the record as the level file held it when the editor read it.
  LevelRecord data;
  nlohmann::json read;
  // Its cell, or noone while it is blank or detached.
  engine::InstanceId place = engine::noone;
  // The pointer position of the last left press on it.
  float xStart = 0, yStart = 0;
  // Whether its last left press was a click (one never pressed counts as clicked).
  bool lastPressClick = true;
  // Following the pointer that pressed it.
  bool following = false;
  float grabX = 0, grabY = 0;

  oMGDLDCLevelBtnPlace* cell() const;
  bool placed() const { return cell() != nullptr; }
  // Puts the button onto a cell and links the two (nothing else changes).
  void putOn(oMGDLDCLevelBtnPlace& cell);
  // A new level's record, and the record it replaced off the grid.
  void resetRecord();

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onPress() override;
  // The release of the pointer that pressed it, over the button or not: a fast drag's last
  // move can land in the frame of the release, before the button has followed the pointer there.
  void onReleaseOver() override;
  void onReleaseAnywhere() override;
  bool takesSecondButton() const override { return true; }
  void onSecondRelease() override;

private:
  void released();
  void drop();
};
