/*
 * Works out the result of a finished level once, in judge, and then plays that result back through
 * a chain of frame timers. onCreate calls judge only when the level data and the likes store both
 * exist; judge fixes the likes, settles the store, pays the coins and writes the album before it
 * sets the first timer. From there the cases of onAlarm hand over to one another, and after the
 * count the chain splits into the gift or the next button. goOn picks the next level,
 * leaveOrOfferTheBonus changes the room, and onRoomEnd lands the remaining coins and sends the
 * exit events.
 */
#include "levels/prize/oDrpPrizeController.hpp"

#include <algorithm>
#include <cmath>

#include "dressup/level/oDrpData.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "frame/ads/mediation.hpp"
#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/coins/obj_fly_items_controller.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "gates/parental/obj_btnBackParental.hpp"
#include "levels/gift/oDrpPrizePrizeBtn.hpp"
#include "levels/order/level_order.hpp"
#include "levels/prize/album_entry.hpp"
#include "levels/prize/obj_drpPrizeCoins.hpp"
#include "levels/prize/oDrpPhotoFlash.hpp"
#include "levels/prize/oDrpPrizeConfetti.hpp"
#include "levels/prize/oDrpPrizeDecorRainbow.hpp"
#include "levels/prize/oDrpPrizeDecorSparks.hpp"
#include "levels/prize/oDrpPrizeGetPrizeAdsBtn.hpp"
#include "levels/prize/oDrpPrizeLikesBar.hpp"
#include "levels/prize/oDrpPrizeLikesHeart.hpp"
#include "levels/prize/oDrpPrizeNextBtn.hpp"
#include "levels/prize/oDrpPrizePhoto.hpp"
#include "levels/prize/oDrpPrizeTag.hpp"
#include "levels/prize/oDrpPrizeTagsBar.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"

namespace {

constexpr int kSecond = engine::kRoomSpeed;
// This and the next two are vertical distances from the room's centre, applied when onAlarm
// creates the widgets.
constexpr float kPhotoAbove = 150;
constexpr float kLikesBarBelow = 280;
constexpr float kVideoButtonBelow = 400;
constexpr int kDecorDepth = -5;
constexpr int kFlashDepth = -100;
constexpr int kVideoButtonDepth = -60;
constexpr int kNextButtonDepth = -80;
constexpr float kHomeButtonTop = 64;

// Timer lengths are whole frames, and never less than one: 0 would switch the timer off and
// stop the show there.
int frames(double n) { return std::max(1, static_cast<int>(n)); }

}  // namespace

// Null without level data, or when the data holds no level, so callers check it before reading the
// tags.
const LevelRecord* oDrpPrizeController::levelRecord() const {
  const oDrpData* data = game().first<oDrpData>();
  return data ? data->level : nullptr;
}

oLikesThingsController* oDrpPrizeController::store() const {
  return game().first<oLikesThingsController>();
}

void oDrpPrizeController::onCreate() {
  watchReward = false;
  bannerOnDisplay = false;
  bannerOffsetY = 0;
  generalLevelsCompleteNumber = 0;
  prizeIndex = kNone;
  prizeThings = {};
  // judge dereferences both objects unchecked and relies on this test. Returning here also leaves
  // the photo timer unset, so the show never starts.
  if (!game().exists<oDrpData>() || !store()) return;
  judge();
}

void oDrpPrizeController::judge() {
  Game& game = this->game();
  const Globals& g = this->g();
  oLikesThingsController& s = *store();
  // Lets onRoomEnd save the tutorial flag and send the exit events; a screen that judged nothing
  // skips both.
  judged_ = true;
  eventArg1_ = game.first<oDrpData>()->eventArg1;

  likesByLevel = CalculateLikesAmount();
  likesForPrize = GetLikesAmount();
  likesByTags = tagLikes();
  dlog(game, "Likes by tags = " + std::to_string(likesByTags));

  // Super likes whose coins were saved by a prize screen that could not save the store after.
  takeOutPaidSuperLikes();

  // Read after takeOutPaidSuperLikes and before settleTheStore, so the show starts from what the
  // store held at entry.
  startLikes = s.likes;
  currentLikes = startLikes;
  finshLikes = startLikes + likesByLevel + likesByTags;
  getPrize = finshLikes >= likesForPrize;
  currentSuperLikes = s.superLikes;
  // Likes above the target become super likes. With 12 carried, 20 from things, 4 from tags and a
  // target of 30, finshLikes is 36 and 6 super likes are added; at 29 likes none are.
  finishSuperLikes = getPrize ? currentSuperLikes + (finshLikes - likesForPrize) : currentSuperLikes;
  debugLog(game, std::to_string(s.likes) + "+" + std::to_string(likesByLevel) + "+" +
                     std::to_string(likesByTags));
  dlog(game, "finish likes = " + std::to_string(finshLikes));

  // Whether or not the target is reached: a reward video may grant the same things later.
  event_user(kPrizeChoiceEvent);

  // The store settled, the coins saved, then the store saved with the super likes paid.
  settleTheStore();
  payTheCoins();

  writeTheAlbum();

  const engine::RoomDef& room = game.roomDef(game.room());
  game.create<oDrpPhotoFlash>(room.width / 2.0f, room.height / 2.0f, kFlashDepth);
  alarm[kPhotoAlarm] = 20;

  // The worn-thing likes alone against the target.
  const int sign = (likesByLevel > likesForPrize) - (likesByLevel < likesForPrize);
  // The value sent is 1 above the target, 0 exactly on it and -1 below it. Carried likes and tag
  // likes are left out, so -1 can go together with a prize that was reached.
  send_event(game, eventArg1_, "14_photo_mode+get_likes", sign, g.run_count);
}

// Must run before goOn, which moves levelSeria and levelIndex to the next level; the entry would
// otherwise be filed under the wrong one.
void oDrpPrizeController::writeTheAlbum() {
  const oDrpData* data = game().first<oDrpData>();
  const LevelRecord* record = levelRecord();
  nlohmann::json tags = nlohmann::json::object();
  if (data && record)
    for (StyleTag tag : record->tags) {
      // dressupTags is keyed by the tag's number as text. A tag without a name there is left out
      // of the entry.
      auto name = g().dressupTags.find(std::to_string(static_cast<int>(tag)));
      if (name == g().dressupTags.end()) continue;
      auto count = data->tagsNumber.find(name->second);
      // A tag of the level that nothing matched is still written, with a count of 0.
      tags[name->second] = count == data->tagsNumber.end() ? 0 : count->second;
    }
  generalLevelsCompleteNumber =
      writeAlbumEntry(game(), g().levelSeria, g().levelIndex, likesByLevel + likesByTags, tags)
          .entries;
}

void oDrpPrizeController::onUserEvent(int n) {
  if (n == kPrizeChoiceEvent) chooseThePrize();
}

// Never gives out more than is left: with 14 unsent, asking for 20 returns 14 and leaves 0, and a
// negative request returns 0. The caller must bring the returned coins to the balance, since
// landUnsentCoins no longer counts them.
int oDrpPrizeController::takeUnsentCoins(int wanted) {
  const int n = std::clamp(wanted, 0, unsentCoins_);
  unsentCoins_ -= n;
  return n;
}

void oDrpPrizeController::landUnsentCoins() {
  g().coins = coinSum(g().coins, unsentCoins_);
  // Zeroed so that a second call, such as the one in onRoomEnd, adds nothing.
  unsentCoins_ = 0;
}

void oDrpPrizeController::onAlarm(int index) {
  Game& game = this->game();
  Globals& g = this->g();
  const engine::RoomDef& room = game.roomDef(game.room());
  const float cx = room.width / 2.0f, cy = room.height / 2.0f;
  switch (index) {
    case kPhotoAlarm: {
      const int photoDepth = depth() - 5;
      game.create<oDrpPrizePhoto>(cx, cy - kPhotoAbove, photoDepth);
      game.create<oDrpPrizeConfetti>(cx, cy, kDecorDepth);
      game.create<oDrpPrizeDecorSparks>(cx, cy, kDecorDepth);
      game.create<oDrpPrizeDecorRainbow>(cx, cy, kDecorDepth);
      // Without a prize there is no target to show, so the bar and its gift box are left out.
      if (prizeExists()) game.create<oDrpPrizeLikesBar>(cx, cy + kLikesBarBelow, photoDepth);
      send_event(game, eventArg1_, "15_prize_wndw+enter", g.run_count);
      alarm[kHeartAlarm] = 1;
      break;
    }
    case kHeartAlarm: {
      if (auto* heart = game.first<oDrpPrizeLikesHeart>()) heart->fnRunHeartsAnimation(likesByLevel);
      const double half = likesByLevel / 2.0;
      // The wait for the heart's count grows with the likes: 40 likes give 20 * 3.1 = 62 frames,
      // 120 likes give 60 * 2.8 = 168. With no likes, frames() raises the 0 to 1 so the chain goes
      // on.
      alarm[kTagsAlarm] = frames(half * (half > 50 ? 2.8 : 3.1));
      break;
    }
    case kTagsAlarm: {
      int i = 0;
      // Tags start 10 frames apart: the first after 10 frames, the second after 20, the third
      // after 30.
      game.forEach<oDrpPrizeTag>([&i](oDrpPrizeTag& tag) { tag.fnRunHeartsAnimation(10 + 10 * i++); });
      const LevelRecord* record = levelRecord();
      const int tags = record ? static_cast<int>(record->tags.size()) : 0;
      // Later than the last tag's hearts, which leave 20 frames after its own delay. With three
      // tags they leave at frame 50 and the check comes at 60, so it finds them in flight.
      alarm[kCountedAlarm] = 30 + 10 * tags;
      break;
    }
    case kCountedAlarm:
      if (game.exists<obj_fly_items_controller>()) {
        // Looks again every 5 frames until the last flight is over, so the ending never cuts into
        // the count.
        alarm[kCountedAlarm] = 5;
      } else if (prizeExists() && getPrize) {
        alarm[kGiftAlarm] = 20;
      } else {
        // The video is offered only when there is something to win and g.ad is set. The next
        // button follows either way, so the player can always decline.
        if (prizeExists() && g.ad)
          game.create<oDrpPrizeGetPrizeAdsBtn>(cx, cy + kVideoButtonBelow, kVideoButtonDepth);
        alarm[kNextButtonAlarm] = 2 * kSecond;
      }
      break;
    case kGiftAlarm:
      startTheGift();
      break;
    case kNextButtonAlarm: {
      auto& next = game.create<oDrpPrizeNextBtn>(g.view_x + g.display_w - 75,
                                                 g.view_y + g.display_h - 70, kNextButtonDepth);
      next.sprite_index = loadSprite(game, "sprites/miniGames/dressup/prize/roundNextBtn.png",
                                     "spMgDrpMainPrizRroundNextBtn");
      alarm[kHomeButtonAlarm] = 50;
      break;
    }
    case kHomeButtonAlarm:
      if (auto* home = game.first<obj_btnBackParental>()) {
        home->image_alpha = 1;
        home->mt_enable = true;
        const mediation* ads = game.first<mediation>();
        if (ads && ads->fnIsBannerOnDisplay()) home->y += ads->yy_pad + ads->bannerH;
      }
      break;
    case kGoOnAlarm:
      goOn();
      break;
    case kLeaveAlarm:
      leaveOrOfferTheBonus();
      break;
    default:
      break;
  }
}

// Reached by likes or by a reward video, so it also clears the video and next buttons, which exist
// only on the second path.
void oDrpPrizeController::startTheGift() {
  Game& game = this->game();
  // The box glides from beside the likes bar to the room centre.
  if (auto* box = game.first<oDrpPrizePrizeBtn>()) box->on_start_movement();
  if (auto* home = game.first<obj_btnBackParental>()) {
    home->visible = false;
    home->mt_enable = false;
  }
  game.forEach<oDrpPrizeLikesBar>([](oDrpPrizeLikesBar& b) { b.visible = false; });
  game.forEach<oDrpPrizePhoto>([](oDrpPrizePhoto& p) { p.visible = false; });
  game.forEach<oDrpPrizeGetPrizeAdsBtn>([](oDrpPrizeGetPrizeAdsBtn& b) { b.destroy(); });
  game.forEach<oDrpPrizeNextBtn>([](oDrpPrizeNextBtn& b) { b.destroy(); });
  game.forEach<oDrpPrizeTagsBar>([](oDrpPrizeTagsBar& b) { b.destroy(); });
  game.forEach<oDrpPrizeLikesHeart>([](oDrpPrizeLikesHeart& h) { h.destroy(); });
  game.forEach<obj_drpPrizeCoins>([](obj_drpPrizeCoins& c) { c.destroy(); });

  const int runCount = g().run_count;
  // Sends 1 when the likes earned the gift and 0 when a video did.
  send_event(game, eventArg1_, "16_prize_wndw+get_prize", !watchReward, runCount);
  const oLikesThingsController* s = store();
  for (const PrizeThing* thing : prizeThings.all()) {
    if (thing->empty()) continue;
    // Stays 0 when the store has no list for the category.
    std::size_t count = 0;
    if (s)
      if (auto it = s->receivedCollectibles.find(std::to_string(thing->category));
          it != s->receivedCollectibles.end())
        count = it->second.size();
    send_event(game, "collection", thing->categoryName, std::to_string(count), runCount);
  }
}

void oDrpPrizeController::goOn() {
  // However often it is asked (next button, gift box, a late reward), the level moves on once.
  if (wentOn_) return;
  wentOn_ = true;
  Game& game = this->game();
  Globals& g = this->g();
  // Both answers are taken before either global changes, because each call reads the current
  // series and index. After the last level of series 2, (2, 4), they give (3, 0); with levelSeria
  // already set to 3, the index would be looked up after (3, 4).
  const int series = scGetNextLevelSeria(game);
  const int index = scGetNextLevelIndex(game);
  g.levelSeria = series;
  g.levelIndex = index;
  if (mediation* ads = game.first<mediation>()) ads->fnShowInter();
  alarm[kLeaveAlarm] = 3;
}

void oDrpPrizeController::leaveOrOfferTheBonus() {
  Game& game = this->game();
  if (game.exists<oInterBackgroundAnimation>()) {
    // Checks again every 2 frames while the interstitial's curtain is up, so the room does not
    // change beneath it.
    alarm[kLeaveAlarm] = 2;
    return;
  }
  // Once the bonus sets the timer again this test runs anew, so isBonusGiven must be true by then
  // or the bonus is offered a second time.
  if (mapNumber(g().setting, "run", 0) == 1 && !g().isBonusGiven) {
    // The first launch: the daily bonus first; taking it sets this timer again.
    offerDailyBonus(game);
    return;
  }
  room_goto_ext(game, "rMgDressupTask", kEffectCrossFade, true);
}

void oDrpPrizeController::onStep() {
  Game& game = this->game();
  const Globals& g = this->g();
  const mediation* ads = game.first<mediation>();
  const bool shown = ads && ads->fnIsBannerOnDisplay();
  if (shown != bannerOnDisplay) bannerOnDisplay = !bannerOnDisplay;
  bannerOffsetY = shown ? ads->yy_pad + ads->bannerH : 0;
  if (auto* home = game.first<obj_btnBackParental>()) {
    float width = 0;
    if (const engine::SpriteInfo* info = game.sprites().info(home->sprite_index))
      width = info->width * std::fabs(home->image_xscale);
    // The home button moves down only when it and the banner do not fit side by side with 30 to
    // spare: a 640 banner and a 60 button need 730, too much for a 720 display.
    const bool overlaps = shown && ads->bannerW + width + 30 > g.display_w;
    // Set from the view's top on each step rather than added to, so the offset cannot pile up.
    home->y = g.view_y + kHomeButtonTop + (overlaps ? bannerOffsetY : 0);
  }
}

void oDrpPrizeController::onRoomEnd() {
  Game& game = this->game();
  Globals& g = this->g();
  // The coins this screen saved reach the balance, however it is left.
  landUnsentCoins();
  if (judged_) {
    g.showTutor = false;
    g.setting["tutorComplete"] = 1;
    reportUnsaved(game, saveSettingMap(game), kSettingFile);
    const oDrpPrizeNextBtn* next = game.first<oDrpPrizeNextBtn>();
    // Success needs a next button that still exists and was tapped; any other way out is reported
    // as a fail.
    const bool success = next && next->pressed;
    send_event(game, eventArg1_, success ? "100_exit_success" : "101_exit_fail", g.run_count);
    send_event(game, eventArg1_, "102_exit", g.run_count);
    send_event(game, "general", "levels_completed", std::to_string(generalLevelsCompleteNumber),
               g.run_count);
  }
  destroy();
}
