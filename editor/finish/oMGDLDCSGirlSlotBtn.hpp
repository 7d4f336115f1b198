#pragma once
// A required-category toggle of the finish tab: a standard button (drawn at half size) whose
// action switches one field of the selected level's task look between true and none. Setting
// top or bottom clears full and dress, setting full clears top, bottom and dress, setting dress
// clears top, bottom and full; switching a field off changes nothing else. Green while its field
// is set.
#include <string>

#include "dressup/level/LevelRecord.hpp"
#include "editor/grid/editor_record.hpp"
#include "frame/widgets/oButtonParrent.hpp"

class oMGDLDCSGirlSlotBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oMGDLDCSGirlSlotBtn"; }

  static constexpr float kScale = 0.5f;

  // The record part it edits ("finishDressup" for every toggle of the tab).
  std::string dressupTarget = "finishDressup";
  // The field it sets, also its label.
  std::string slotName;
  // The body slot of that field; it selects the outfit rule.
  int slot = 0;
  // The level button whose record's task look it edits; none until the tab is shown with a level.
  engine::InstanceId dataStruct = engine::noone;
  int color = 16777215;

  void onCreate() override;
  void onStep() override;
  void onUserEvent(int n) override;
  void onDraw() override;

  // The task look it points at, or nullptr.
  DressupLook* look() const;
};

// Whether a field of a task look counts as set: true, or a number above 0.5 (none, 0, false, a
// text and a missing field do not). `face` is read from where the editor keeps it.
bool finishFieldSet(const DressupLook& look, const std::string& field);
// Sets a field of a task look to true (on) or none (off).
void setFinishField(DressupLook& look, const std::string& field, bool on);
// Switches a field as a press on its toggle does, with the outfit rule.
void toggleFinishField(DressupLook& look, const std::string& field, int slot);
