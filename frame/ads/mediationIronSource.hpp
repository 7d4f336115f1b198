#pragma once
// The advertising service: the one instance that talks to the ad mediation extension. It holds
// the banner rule, the timers and the handling of the extension's results. Start-up makes it once;
// it lives for the whole run.
#include <optional>
#include <string>

#include "frame/ads/mediation.hpp"

class mediationIronSource : public mediation {
public:
  const char* objectName() const override { return "mediationIronSource"; }

  static constexpr int kDepth = -1;

  // The banner rule: shown in the task and dress-up rooms on the way to another ad room, hidden
  // everywhere else.
  void try_show_banner();
  // Places the banner at the top centre for one of the ad rooms and shows it.
  void set_banner_position(engine::RoomId room);
  bool isAdRoom(engine::RoomId room) const;

  void onCreate() override;
  void onAlarm(int index) override;
  // 0 hides the banner, 1 shows it, 10 asks for an interstitial.
  void onUserEvent(int n) override;
  void onRoomStart() override;
  void onRoomEnd() override;
  void onAsync(const nlohmann::json& map) override;
  // The frame around the banner and the extension's own views.
  void onDrawGui() override;

private:
  void onReward(const std::string& action, int sta);
  void onInter(const std::string& action, std::optional<double> status);
  // What a normal close and a failed show of an interstitial share.
  void endInterstitial();
  void drawBannerFrame();
  void drawView(const engine::AdMediation::View& view);
};
