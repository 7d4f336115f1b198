#pragma once
// A thumbnail of the picker of backgrounds: a press gives the selected level its background
// (nothing when no level is selected) and closes the picker.
#include <string>

#include "frame/touch/mtObj.hpp"

class oMGDLDCBackgroundBtn : public mtObj {
public:
  const char* objectName() const override { return "oMGDLDCBackgroundBtn"; }
  // The file name of the picture it shows.
  std::string name;
  engine::InstanceId picker = engine::noone;
  void onPress() override;
};
