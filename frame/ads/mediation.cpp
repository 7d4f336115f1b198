#include "frame/ads/mediation.hpp"


#include <string>

#include "dressup/level/oDrpData.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgNoRewardController.hpp"
#include "shop/screen/obj_shopAdsManager.hpp"

void mediation::onCreate() { interInsteadReward = false; }

void mediation::onAlarm(int index) {
  Game& game = this->game();
  if (index == kAudioHoldAlarm) {
    // Sounds stay paused while the video runs, whatever resumes them meanwhile.
    game.audio().pauseAll();
    alarm[kAudioHoldAlarm] = 2;
  } else if (index == kVideoWaitAlarm) {
    // The video never said how it ended: the game's sound comes back anyway.
    game.console().line("reward no report");
    endAudioHold();
  } else if (index == kCooldownAlarm) {
    time_inter = true;
  }
}

void mediation::endAudioHold() {
  // 0 stops a timer without firing it, even one that falls due in the phase running now.
  alarm[kAudioHoldAlarm] = 0;
  alarm[kVideoWaitAlarm] = 0;
  game().audio().resumeAll();
}

void mediation::putUpCurtain() {
  Game& game = this->game();
  game.audio().pauseAll();
  const engine::RoomDef& room = game.roomDef(game.room());
  game.create<oInterBackgroundAnimation>(room.width / 2.0f, room.height / 2.0f,
                                         oInterBackgroundAnimation::kDepth);
}

void mediation::fnShowInter() { event_user(kInterRequestEvent); }

void mediation::fnDelayInter() {
  time_inter = false;
  alarm[kCooldownAlarm] = kCooldownFrames;
}

bool mediation::fnIsBannerOnDisplay() const {
  const engine::InputState& in = game().input();
  if (in.keyPressed(engine::Key::LeftAlt) || in.keyPressed(engine::Key::RightAlt)) return true;
  return extension().bannerOnScreen();
}

void mediation::fnShowReward() {
  Game& game = this->game();
  Globals& g = this->g();
  const bool dressup = game.exists<oDrpMainController>();
  const char* action = dressup ? "0_reward" : "0_prize_wndw+reward";
  // A new reward: what an earlier video left unpaid is no longer its to pay.
  closedVideo_ = {};
  std::string status;
  engine::AdMediation& ext = extension();
  const engine::RoomDef& room = game.roomDef(game.room());
  if (ext.rewardedVideoReady()) {
    ext.showRewardedVideo("");
    fnDelayInter();
    alarm[kAudioHoldAlarm] = 2;
    alarm[kVideoWaitAlarm] = kVideoWaitFrames;
    status = "success";
  } else if (int_load) {
    // Neither the ads flag nor the cooldown counts here.
    interInsteadReward = true;
    putUpCurtain();
    event_user(kHideBannerEvent);
    send_event(game, "custom_events", "ads_shown", g.run_count);
    status = "ads";
  } else {
    if (!game.profile().network) {
      auto& dlg = game.create<oDlgNoInetController>(room.width / 2.0f, room.height / 2.0f, 0);
      dlg.setDepth(depth() - 1000);
    } else {
      game.create<oDlgNoRewardController>(room.width / 2.0f, room.height / 2.0f, 0);
    }
    game.forEach<obj_shopAdsManager>([](obj_shopAdsManager& m) { m.reset(); });
    status = "fail";
  }
  if (auto* data = game.first<oDrpData>())
    send_event(game, data->eventArg1, action, status, g.run_count);
  if (dressup) {
    const auto series = g.menuSerias.find(std::to_string(g.levelSeria));
    const std::string name = series != g.menuSerias.end() ? series->second : std::string();
    send_event(game, "custom_events", "reward_" + status,
               name + "_" + std::to_string(g.levelIndex + 1), g.run_count);
  }
  send_event(game, "custom_events", "reward_shown", g.run_count);
}
