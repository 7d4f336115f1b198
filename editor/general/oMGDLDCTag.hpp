#pragma once
// A style-tag toggle of the general tab: a standard button whose action switches its tag in the
// selected level's tag list (a tag switched on goes at the end of the list). Green while the tag
// is in the list.
#include <string>
#include <vector>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "frame/widgets/oButtonParrent.hpp"

class oMGDLDCTag : public oButtonParrent {
public:
  const char* objectName() const override { return "oMGDLDCTag"; }

  static constexpr int kReadAlarm = 1;
  static constexpr float kScale = 0.5f;

  StyleTag tag = StyleTag::classic;
  std::string tagName;
  bool checked = false;
  int color = 16777215;
  // The level button whose record it edits; none until the tab is first shown with a level.
  engine::InstanceId dataStruct = engine::noone;

  // Reads `checked` from the record one frame later.
  void readLater() { alarm[kReadAlarm] = 1; }

  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;
  void onDraw() override;

private:
  std::vector<StyleTag>* tags() const;
  void setChecked(bool on);
};
