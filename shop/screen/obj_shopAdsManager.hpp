#pragma once
// Stand-in until the real one lands: the shop's reward manager, as far as the advertising
// service reaches it.
#include "frame/core/game.hpp"

class obj_shopAdsManager : public GameObject {
public:
  const char* objectName() const override { return "obj_shopAdsManager"; }
  // The reward waiting for its video: 0 none, 2 coins, 3 gift of collectibles, 4 new sale.
  int currentRewardType = 0;
  // Pays the pending reward now, or `delay` frames from now.
  virtual void give_reward(int delay = -1) {
    if (delay != -1) {
      alarm[1] = delay;
      return;
    }
    currentRewardType = 0;
  }
  // Forgets the pending reward.
  virtual void reset() { currentRewardType = 0; }
  void onAlarm(int index) override {
    if (index == 1) give_reward();
  }
};
