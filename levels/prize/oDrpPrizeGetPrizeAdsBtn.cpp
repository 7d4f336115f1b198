/*
 * Splits the button's work over two events: the action event asks for a video, or on the desktop
 * build goes straight to the grant event, and the grant event pays out at most once, guarded by
 * rewardComplete. Whether anything is paid is decided by the prize screen's controller. Only after
 * it agrees does the button start the heart's count and set the alarm for the gift.
 */
#include "levels/prize/oDrpPrizeGetPrizeAdsBtn.hpp"

#include <algorithm>
#include <cmath>

#include "dressup/likes/oLikesThingsController.hpp"
#include "frame/ads/mediation.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "frame/widgets/oInstancePulse.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizeLikesHeart.hpp"

void oDrpPrizeGetPrizeAdsBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(),
                            "sprites/miniGames/dressup/prize/getPrizeAds/" + g().current_mod + ".png",
                            "spMgDrpMainPrizGetPrizeAdsBtn");
  image_xscale = image_yscale = kScale;
  alarm[kPulseAlarm] = 10 * engine::kRoomSpeed;
}

void oDrpPrizeGetPrizeAdsBtn::onAlarm(int index) {
  oButtonParrent::onAlarm(index);
  if (index != kPulseAlarm) return;
  // The worker's id is kept so that a tap can stop the pulse; if no worker is returned, oPulse
  // stays none.
  if (oInstancePulse* pulse = scInstancePulseOne(
          game(), engine::objectType<oDrpPrizeGetPrizeAdsBtn>(), 1.03f, 0.003f, 999, 0))
    oPulse = pulse->id();
}

void oDrpPrizeGetPrizeAdsBtn::onUserEvent(int n) {
  Game& game = this->game();
  if (n == kActionEvent) {
    if (game.profile().os == engine::OsType::Desktop) {
      if (!rewardComplete) event_user(kGrantEvent);
      return;
    }
    // This comes before the rewardComplete check, so an offline tap opens the dialog even after
    // the grant.
    if (!game.profile().network) {
      const engine::RoomDef& room = game.roomDef(game.room());
      game.create<oDlgNoInetController>(room.width / 2.0f, room.height / 2.0f, 0);
      return;
    }
    if (rewardComplete) return;
    if (mediation* ads = game.first<mediation>()) ads->fnShowReward();
    if (oPulse.valid()) scInstancePulseStopInst(game, oPulse);
    oPulse = engine::noone;
    return;
  }
  if (n != kGrantEvent || rewardComplete) return;
  oDrpPrizeController* screen = game.first<oDrpPrizeController>();
  // Set before the controller's answer, so a repeated grant event goes no further even if this one
  // paid nothing.
  rewardComplete = true;
  if (!screen || !screen->fnVideoGrant()) return;
  if (auto* heart = game.first<oDrpPrizeLikesHeart>())
    heart->fnRunHeartsAnimation(screen->likesForPrize);
  // With a target of 30 and 20 likes by tags the wait is 25 + 1.8 * 9 = 41.2, cut to 41 frames;
  // the lower bound of 1 covers a negative result.
  const double wait = 25 + 1.8 * (screen->likesForPrize - screen->likesByTags - 1);
  screen->alarm[oDrpPrizeController::kGiftAlarm] = std::max(1, static_cast<int>(wait));
  dlog(game, "finish likes 1 = " + std::to_string(screen->finshLikes));
}
