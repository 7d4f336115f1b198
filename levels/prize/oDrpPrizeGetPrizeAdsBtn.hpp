#pragma once
// The prize screen's video button: offers the gift of collectibles for a reward video when the
// likes fell short of the target. Its user event 1 grants the prize; the advertising service
// sends it when a video (or an interstitial shown in its place) pays, and the button sends it
// itself on the desktop build. The prize is granted once however often that comes.
#include "frame/widgets/oButtonParrent.hpp"

class oDrpPrizeGetPrizeAdsBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oDrpPrizeGetPrizeAdsBtn"; }

  static constexpr int kGrantEvent = 1;
  static constexpr int kPulseAlarm = 1;
  static constexpr float kScale = 0.7f;

  // The prize has been granted through this button.
  bool rewardComplete = false;
  // Its pulse worker, none until the pulse starts.
  engine::InstanceId oPulse = engine::noone;

  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;
};
