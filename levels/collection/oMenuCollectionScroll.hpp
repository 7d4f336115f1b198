#pragma once
// The collection window's list scroll: a vertical scroll view with a band at its right side in
// which a runner moves opposite to the list.
#include "frame/widgets/oScrollVertical.hpp"

class oMenuCollectionScroll : public oScrollVertical {
public:
  const char* objectName() const override { return "oMenuCollectionScroll"; }

  // Set by the window: the band's top-left corner.
  float bandX = 0, bandY = 0;
  // Set up one frame after creation.
  float bandW = 0, bandH = 0;
  float runnerX = 0, runnerY = 0, runnerW = 0, runnerH = 0;
  // The number of rows (collectibles bars).
  int N = 0;
  engine::SpriteId spBand{};
  engine::SpriteId spRunner{};

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;
};
