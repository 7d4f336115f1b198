#pragma once
// Stand-in until the real one lands: the main menu's entry button of the level-data editor (desktop
// build only), a labelled tab that does nothing yet.
#include "frame/widgets/oButtonParrent.hpp"

class oDrpLevelRedactor : public oButtonParrent {
public:
  const char* objectName() const override { return "oDrpLevelRedactor"; }
  static constexpr float kScale = 0.6f;
  void onCreate() override;
  void onDraw() override;
};
