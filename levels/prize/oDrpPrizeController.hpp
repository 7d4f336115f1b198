#pragma once
// The prize screen: the finished outfit turned into likes, coins and, once the likes reach the
// target, a gift of three collectibles; then on to the next level.
//
// The result is fixed and saved the moment the screen opens (the likes store, the album entry
// and the whole coin payout), so however the screen is left, or if the game is killed during it,
// nothing is lost and nothing is paid twice. What follows is a timed show of that result, a
// chain of frame timers:
//   0  (20 frames) the photo, its heart, tags, coin counter and coin panel, the decorations and,
//      when there is a prize, the likes bar with the gift box;
//   1  the heart counts the likes of the things;   2  the tags count theirs;
//   3  waits for the flying hearts, then picks the ending: the gift (4), or the video offer and
//      the next button (9), or the next button alone (9);
//   9  the next button, then 10 the home button;   4  the gift box glides in (it opens at its
//      third tap and sets 7 once its collectibles bars have shown);
//   7  the next level is chosen and an interstitial asked for;   8  waits for the interstitial's
//      curtain, offers the daily bonus on the very first launch, then leaves for the task screen.
// The daily bonus sets timer 8 to 55 frames when its reward is taken.
//
// A prize screen entered without a level being played (no current level or no likes store)
// judges nothing, shows nothing and saves nothing; only its leaving timers (7 and 8) work.
#include <optional>
#include <string>
#include <vector>

#include "frame/core/game.hpp"
#include "levels/gift/prize_things.hpp"

class oLikesThingsController;
class oDrpData;
struct LevelRecord;

class oDrpPrizeController : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeController"; }

  static constexpr int kPhotoAlarm = 0;
  static constexpr int kHeartAlarm = 1;
  static constexpr int kTagsAlarm = 2;
  static constexpr int kCountedAlarm = 3;
  static constexpr int kGiftAlarm = 4;
  static constexpr int kGoOnAlarm = 7;
  static constexpr int kLeaveAlarm = 8;
  static constexpr int kNextButtonAlarm = 9;
  static constexpr int kHomeButtonAlarm = 10;
  // User event 1: the prize choice.
  static constexpr int kPrizeChoiceEvent = 1;
  // Coins every prize screen pays, and per super like.
  static constexpr int kLevelCoins = 10;
  static constexpr int kCoinsPerSuperLike = 2;

  // Likes of the worn things of the level's categories, and of the tag matches.
  int likesByLevel = 0;
  int likesByTags = 0;
  // The likes target of this screen.
  int likesForPrize = 0;
  // Likes carried over in the likes store at entry.
  int startLikes = 0;
  // Likes shown on the likes bar so far: from startLikes, raised by the heart and the tags.
  int currentLikes = 0;
  // startLikes + likesByLevel + likesByTags; the video grant sets it to the target.
  int finshLikes = 0;
  // The target was reached at entry.
  bool getPrize = false;
  // Super likes of the store at entry; the animations add the likes above the target.
  int currentSuperLikes = 0;
  int finishSuperLikes = 0;
  // The prize was granted for a reward video.
  bool watchReward = false;
  int prizeIndex = kNone;
  PrizeThings prizeThings;
  // Album entries after this screen's write.
  int generalLevelsCompleteNumber = 0;
  // Last banner state seen and the home button's offset for it.
  bool bannerOnDisplay = false;
  float bannerOffsetY = 0;

  // The super likes this screen pays as coins (saved as paid at entry; 0 when their coins could
  // not be saved and they stay banked), and the coins it pays.
  int prizeSuperLikes = 0;
  int prizeCoins() const { return kLevelCoins + kCoinsPerSuperLike * prizeSuperLikes; }
  // A level was judged at entry (see the file's opening comment).
  bool judged() const { return judged_; }
  // Any of the three prize slots holds a thing.
  bool prizeExists() const { return prizeThings.any(); }
  // The analytics category of the level judged ("" when none was).
  const std::string& eventArg1() const { return eventArg1_; }

  // --- the likes arithmetic and the prize choice ----------------------------------------------
  int CalculateLikesAmount() const;
  int GetLikesAmount() const;
  int GetGeneralAmountOfThing() const;
  int GetAmountOfThingsInCategory(int category) const;
  int fnGetPrizeCategoryIndex() const;
  // The first collectible of the category not yet received; nullopt when there is none.
  std::optional<stThing> fnGetPrizeThing(int category) const;
  int fnGetOtherCategory(const std::vector<int>& used) const;
  int fnGetNotReceivedCollectiblesNumber(const std::vector<int>& used, int category) const;
  // The likes of the tag matches.
  int tagLikes() const;
  // The grant for a reward video: the prize things received, the carried likes given up, the
  // store saved. Once per screen; false (nothing done) when the prize was granted already.
  bool fnVideoGrant();

  // --- the coins, saved at entry and shown flying in by the coin counter ------------------------
  // Hands out up to `wanted` of the coins not yet sent to the counter; they reach `coins` as
  // they land.
  int takeUnsentCoins(int wanted);
  // The coins never sent reach `coins` at once (the counter went, or the screen ends).
  void landUnsentCoins();
  int unsentCoins() const { return unsentCoins_; }

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onUserEvent(int n) override;
  void onRoomEnd() override;
  void onDraw() override {}

private:
  const LevelRecord* levelRecord() const;
  oLikesThingsController* store() const;
  void judge();
  void chooseThePrize();
  void settleTheStore();
  void payTheCoins();
  void takeOutPaidSuperLikes();
  void grantThePrizeThings();
  void writeTheAlbum();
  void startTheGift();
  void goOn();
  void leaveOrOfferTheBonus();

  bool judged_ = false;
  bool prizeGranted_ = false;
  bool wentOn_ = false;
  int unsentCoins_ = 0;
  std::string eventArg1_;
};
