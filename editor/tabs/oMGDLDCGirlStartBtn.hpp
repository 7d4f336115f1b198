#pragma once
// The "girlStart" tab: six preset girls, one on show at a time, stepped through with the next
// and previous arrows. Showing the tab picks the preset whose face the selected level has (and
// never writes); an arrow gives the selected level a copy of the preset it steps to as its start
// look. With no level selected the arrows move only the preview.
#include <vector>

#include "editor/tabs/EditorTabButton.hpp"

class oMGDLDCGirlStart;

class oMGDLDCGirlStartBtn : public EditorTabButton {
public:
  const char* objectName() const override { return "oMGDLDCGirlStartBtn"; }

  // The preset girls in table order, and the place of the one on show (0..5).
  std::vector<engine::InstanceId> girls;
  int index = 0;
  // The arrows.
  engine::InstanceId nextArrow = engine::noone;
  engine::InstanceId prevArrow = engine::noone;

  void onCreate() override;
  // The tab colour, then the arrow rule while a level is selected and the tab is active.
  void onStep() override;

  // An arrow's press: one preset on (+1) or back (-1), and the selected level takes its look.
  // Nothing at an end.
  void stepPreset(int direction);
  oMGDLDCGirlStart* girl(int position) const;

protected:
  // Hiding (the base's) takes the arrows and every preset off the screen.
  void show() override;

private:
  void applyArrowRule();
  void showOnly(int position);
};
