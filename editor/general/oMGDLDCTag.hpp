#pragma once
// A style-tag toggle of the general tab: a standard button whose action switches its tag in the
// selected level's tag list (a tag switched on goes at the end of the list). Green while the tag
// is in the list.
#include <cstdint>
#include <string>
#include <vector>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "frame/widgets/oButtonParrent.hpp"

class oMGDLDCTag : public oButtonParrent {
public:
  const char* objectName() const override { return "oMGDLDCTag"; }

  static constexpr float kScale = 0.5f;

  StyleTag tag = StyleTag::classic;
  std::string tagName;
  bool checked = false;
  int color = 16777215;
  // The level button whose record it edits; none until the tab is first shown with a level.
  engine::InstanceId dataStruct = engine::noone;

  // Reads `checked` from the record in the next frame.
  void readLater();

  void onCreate() override;
  void onStep() override;
  void onUserEvent(int n) override;
  void onDraw() override;

private:
  std::vector<StyleTag>* tags() const;
  void setChecked(bool on);
  std::uint64_t readFrame_ = 0;
};
