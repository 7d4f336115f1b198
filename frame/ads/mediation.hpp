#pragma once
// The advertising service as screens see it: the methods they call and the banner fields they
// lay themselves out by. The one instance is a mediationIronSource (start-up makes it and it
// lives for the whole run); screens reach it as first<mediation>().
#include <vector>

#include "frame/core/game.hpp"

class mediation : public GameObject {
public:
  const char* objectName() const override { return "mediation"; }

  // Interstitials allowed; false while the 30-second cooldown runs.
  bool time_inter = true;
  // An interstitial is loaded and ready.
  bool int_load = false;
  // An interstitial is up in place of a missing reward video; its close pays the reward.
  bool interInsteadReward = false;
  // Banner size on the device, in device pixels.
  float b_width = 0, b_height = 0;
  // Banner size in view units.
  float bannerW = 0, bannerH = 0;
  // Left edge of the centred banner and its top offset, in room units.
  float xx_pad = 0, yy_pad = 0;

  // Timers of the service.
  static constexpr int kAddBannerAlarm = 1;
  static constexpr int kVideoWaitAlarm = 2;
  static constexpr int kBannerCheckAlarm = 3;
  static constexpr int kRemoveBannerAlarm = 4;
  static constexpr int kLoadInterAlarm = 5;
  static constexpr int kAudioHoldAlarm = 9;
  static constexpr int kCooldownAlarm = 10;
  static constexpr int kBannerRuleAlarm = 11;
  // User events of the service.
  static constexpr int kHideBannerEvent = 0;
  static constexpr int kShowBannerEvent = 1;
  static constexpr int kInterRequestEvent = 10;

  static constexpr int kCooldownFrames = 30 * engine::kRoomSpeed;
  // The longest a video may keep the game's sound paused without reporting its end.
  static constexpr int kVideoWaitFrames = 120 * engine::kRoomSpeed;

  // Offers a reward video now: the video, else an interstitial in its place, else the
  // no-internet or the no-reward dialog.
  void fnShowReward();
  // Asks for an interstitial (dropped while ads are off or the cooldown runs).
  void fnShowInter();
  // Starts the 30-second cooldown of interstitials.
  void fnDelayInter();
  // True while the extension shows its banner, and on the frame the Alt key goes down.
  bool fnIsBannerOnDisplay() const;
  // Hooks around an interstitial; they do nothing.
  void fnHideBanner() {}
  void fnShowBanner() {}

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override {}

protected:
  engine::AdMediation& extension() const { return game().adMediation(); }
  // Pauses every sound and puts up the curtain at the room centre.
  void putUpCurtain();
  // The end of a video's sound hold: timers stopped, sounds resumed.
  void endAudioHold();

  // The reward takers a video's "close" cleared before its "congrat" came; the congrat still
  // pays them. Dropped when the next reward is asked for.
  struct ClosedVideo {
    std::vector<engine::InstanceId> tiles;
    engine::InstanceId shop = engine::noone;
    int shopReward = 0;
  } closedVideo_;
};
