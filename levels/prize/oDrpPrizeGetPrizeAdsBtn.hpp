#pragma once
// Stand-in until the real one lands: the prize screen's video button, as far as the advertising
// service reaches it. Its user event 1 grants the prize of the video.
#include "frame/core/game.hpp"

class oDrpPrizeGetPrizeAdsBtn : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeGetPrizeAdsBtn"; }
};
