#pragma once
// A preset girl of the start-girl tab: a girl model holding one start look, dressed for the
// preview when she is made and drawn at 0.6 without her shadow. The preview shows the look as the
// preset puts it on: her brows are the skin's own (in the hair colour), and the first preset
// keeps the skin's lashes. Only the attachment checker dresses her afterwards.
#include "dressup/girl/oGirlParrent.hpp"
#include "dressup/level/LevelRecord.hpp"

struct StartPreset;

class oMGDLDCGirlStart : public oGirlParrent {
public:
  const char* objectName() const override { return "oMGDLDCGirlStart"; }

  static constexpr float kScale = 0.6f;

  // Her own start look; at creation menuIndex 1, every thing none and every colour white.
  DressupLook startDressup;

  void onCreate() override;
  void onDraw() override;

  // Takes the preset's look and dresses the preview in it; `position` is her place in the tab.
  void dressAs(const StartPreset& preset, int position);
};
