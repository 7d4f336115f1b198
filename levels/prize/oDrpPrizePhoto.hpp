#pragma once
// Stand-in until the real one lands: the prize screen's framed photo, of which only this is here:
// while it exists the coin counter it owns does not move for the banner, and in every step it
// gives that counter its own visibility.
#include "frame/core/game.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"

class oDrpPrizePhoto : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizePhoto"; }
  engine::InstanceId coinPanel;
  void onStep() override {
    if (auto* panel = game().get<obj_CoinInfoPanel>(coinPanel)) panel->visible = visible;
  }
};
