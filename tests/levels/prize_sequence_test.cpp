// The prize screen's show frame by frame, its three endings, the back key at every stage, what
// it saves when it opens (and that a kill right after loses nothing and pays nothing twice), the
// next level it goes on to, and the ways on through the interstitial and the daily bonus.
#include <gtest/gtest.h>

#include <functional>

#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/coins/obj_fly_items_controller.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "gates/parental/obj_btnBackParental.hpp"
#include "levels/gift/oDrpPrizePrizeBtn.hpp"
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
#include "levels/prize/obj_drpPrizeCoins.hpp"
#include "prize_fixture.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/bonus/obj_dailyBonusWindow.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"

using namespace prize_test;

namespace {

// Level (0, 0), four free things (20 likes) and two of its two tags (2 likes): 22 likes for a
// target of 15, so 7 super likes and 24 coins.
Play reachedPlay() {
  // Each thing gives 5 likes (4 x 5 = 20) and each worn tag one more, which makes the 22. The 7
  // above the target of 15 pay 2 coins each on top of the fixed 10: 10 + 2 x 7 = 24.
  return {.series = 0,
          .index = 0,
          .worn = {{W::top, Worn::Free}, {W::bottom, Worn::Free}, {W::shoes, Worn::Free},
                   {W::hair, Worn::Free}},
          .tags = {StyleTag::cute, StyleTag::cool},
          .tagsWorn = {{"cute", 1}, {"cool", 1}}};
}

// The same level missed: twenty collectibles received raise the target to 30.
void raiseTheTarget(PrizeWorld& w) {
  // Changes the store in memory, so it has to run before play(), as the screen works out its
  // target when it opens. The 22 likes of reachedPlay then fall 8 short of 30. A category with
  // fewer collectibles than asked for would give a shorter list, and so a lower target.
  w.receive(W::top, 8);
  w.receive(W::bottom, 8);
  w.receive(W::dress, 4);
}

// The first live instance of T, or null when there is none. Checks that dereference the result
// directly rely on their frame being one where the object exists.
template <class T>
T* the(PrizeWorld& w) {
  return w.t->first<T>();
}

// Answers at once, for checks that join the number with a second condition. The heartShows and
// counterShows lambdas in FrameByFrame instead build a check to be run later.
bool heartShowsNow(PrizeWorld& w, int n) { return the<oDrpPrizeLikesHeart>(w)->likesNumberDraw == n; }
bool counterShowsNow(PrizeWorld& w, int n) { return the<obj_drpPrizeCoins>(w)->coins_amount_draw == n; }

}  // namespace

// Plays one reached level a frame at a time. A table of checks covers the frames whose timing is
// fixed. The gift's frame depends on when the flying hearts are gone, so it is detected while
// running and compared with the hearts' last frame afterwards.
TEST(PrizeSequence, FrameByFrame) {
  PrizeWorld w;
  w.completeLevels({});
  w.play(reachedPlay());
  oDrpPrizeController& s = *w.screen();
  ASSERT_EQ(s.finshLikes, 22);
  ASSERT_EQ(s.likesForPrize, 15);
  // The saved balance from before the cross-fade. By the time play() returns, the file already
  // holds the payout, so reading it here would be too late.
  const int before = w.coinsBefore;

  using Check = std::function<bool(PrizeWorld&)>;
  // Entries must stand in ascending frame order, because a single cursor walks the table. An entry
  // placed after a later frame would never match, and the cursor would stop at it.
  struct At {
    long frame;
    const char* what;
    Check holds;
  };
  auto heartShows = [](int n) {
    return [n](PrizeWorld& w) { return the<oDrpPrizeLikesHeart>(w)->likesNumberDraw == n; };
  };
  // The bounce moves by 0.04 a frame: from 1.15 at frame 20 down seven steps to 0.87 at 27, then
  // up four to 1.03 at 31. One more step would give 1.07, so frame 32 ends on exactly 1. The
  // tolerance absorbs the float error of the repeated steps.
  auto photoScale = [](float v) {
    return [v](PrizeWorld& w) { return std::fabs(the<oDrpPrizePhoto>(w)->startScale - v) < 1e-4f; };
  };
  auto counterShows = [](int n) {
    return [n](PrizeWorld& w) { return the<obj_drpPrizeCoins>(w)->coins_amount_draw == n; };
  };
  // Tags are picked by creation order, 0 being the first to pop in. The scale grows by 0.1 a
  // frame, from 0.11 at frame 62 to 0.61 at 67, overshooting before it settles at 0.5. Visibility
  // is checked too, since a hidden tag already exists with a scale of its own.
  auto tagScale = [](int i, float v) {
    return [i, v](PrizeWorld& w) {
      const oDrpPrizeTag* tag = w.t->nth<oDrpPrizeTag>(static_cast<std::size_t>(i));
      return tag->visible && std::fabs(tag->image_xscale - v) < 1e-4f;
    };
  };
  // The heart adds 2 every second frame from 22 on, so its tenth step, at frame 40, reaches 20.
  // The two tag likes come only at 82 and 92. The coin counter runs at the same pace from 35, and
  // its twelfth step falls on 57.
  const At timeline[] = {
      {0, "the flash, fully white", [](PrizeWorld& w) { return the<oDrpPhotoFlash>(w)->opacity() == 1; }},
      {0, "the coins saved at once, none in the balance yet",
       [&](PrizeWorld& w) { return w.fileCoins() == before + 24 && w.g().coins == before; }},
      {0, "no photo yet", [](PrizeWorld& w) { return !w.t->exists<oDrpPrizePhoto>(); }},
      {1, "the flash one step up", [](PrizeWorld& w) { return the<oDrpPhotoFlash>(w)->alphaPercent == 104; }},
      {19, "still no photo", [](PrizeWorld& w) { return !w.t->exists<oDrpPrizePhoto>(); }},
      {20, "the photo at 1.15, 150 above the centre",
       [](PrizeWorld& w) {
         const oDrpPrizePhoto* p = the<oDrpPrizePhoto>(w);
         return p && p->x == 287.5f && p->y == 362 && p->startScale == 1.15f &&
                p->depth() == w.screen()->depth() - 5;
       }},
      {20, "the decorations, the likes bar 280 below the centre with the gift box",
       [](PrizeWorld& w) {
         const oDrpPrizeLikesBar* bar = the<oDrpPrizeLikesBar>(w);
         return w.t->exists<oDrpPrizeConfetti>() && w.t->exists<oDrpPrizeDecorSparks>() &&
                w.t->exists<oDrpPrizeDecorRainbow>() && bar && bar->y == 792 &&
                w.t->exists<oDrpPrizePrizeBtn>();
       }},
      {20, "the photo's followers: heart, tag strip, coin counter at 0, coin panel",
       [](PrizeWorld& w) {
         return w.t->exists<oDrpPrizeLikesHeart>() && w.t->exists<oDrpPrizeTagsBar>() &&
                w.t->first<obj_drpPrizeCoins>()->coins_amount_draw == 0 &&
                w.t->count<obj_CoinInfoPanel>() == 1;
       }},
      {21, "the heart takes the things' likes: 15 to the target, 5 beyond",
       [](PrizeWorld& w) {
         // Only the things' 20 likes are split here, 15 + 5. The drawn number is still 0 because
         // the split is made one frame before the counting starts.
         const auto* h = the<oDrpPrizeLikesHeart>(w);
         return h->likesToPrize == 15 && h->likesToSuperprize == 5 &&
                w.screen()->currentLikes == 15 && h->likesNumberDraw == 0;
       }},
      {21, "the bounce: 1.11", photoScale(1.11f)},
      {22, "the heart counts: 2, pulsing",
       [](PrizeWorld& w) { return heartShowsNow(w, 2) && the<oDrpPrizeLikesHeart>(w)->currentScale == 0.85f; }},
      {23, "... 2", heartShows(2)},
      {24, "... 4, back to rest size",
       [](PrizeWorld& w) { return heartShowsNow(w, 4) && the<oDrpPrizeLikesHeart>(w)->currentScale == 0.8f; }},
      {27, "the bounce at its lowest: 0.87", photoScale(0.87f)},
      {31, "the bounce: 1.03", photoScale(1.03f)},
      {32, "the bounce over: 1", photoScale(1)},
      {34, "no coin paid yet", counterShows(0)},
      {35, "15 frames after the counter's start: 2 coins, flying",
       [](PrizeWorld& w) { return counterShowsNow(w, 2) && w.t->count<obj_dprPrizeCoinsFly>() == 2; }},
      {37, "2 more every 2 frames", counterShows(4)},
      {40, "the heart has counted the things' 20 likes", heartShows(20)},
      {41, "20 frames after its count began, its hearts fly to the bar",
       [](PrizeWorld& w) { return w.t->exists<obj_fly_items_controller>(); }},
      {52, "the flash still up", [](PrizeWorld& w) { return w.t->exists<oDrpPhotoFlash>(); }},
      {53, "the flash gone", [](PrizeWorld& w) { return !w.t->exists<oDrpPhotoFlash>(); }},
      {57, "the last of 12 steps: 24 coins", counterShows(24)},
      {61, "the first tag still hidden",
       [](PrizeWorld& w) { return !w.t->first<oDrpPrizeTag>()->visible; }},
      {62, "10 frames after the tags' turn (20 + 20 x 3.1 / 2 = 52), the first pops in",
       tagScale(0, 0.11f)},
      {67, "... 0.61", tagScale(0, 0.61f)},
      {70, "... and rests at 0.5", tagScale(0, 0.5f)},
      {72, "the second tag pops in 10 frames later", tagScale(1, 0.11f)},
      {81, "a tag beyond the target flies nothing: the heart still shows 20", heartShows(20)},
      {82, "... its like lands on the heart 20 frames after its turn", heartShows(21)},
      {92, "... and the second's", heartShows(22)},
  };
  // The index of the first entry not yet checked. It moves on only when an entry's frame is
  // reached.
  std::size_t next = 0;
  // -1 means not seen yet. Both are frame numbers counted from the room's start, like those of the
  // timeline.
  long lastHearts = -1, gift = -1;
  std::vector<float> boxScales;  // from the gift's frame on
  // The checks come before the step, so they see the state of frame since(), starting with 0. The
  // limit of 700 frames ends the loop if the show gets stuck; normally the change of room ends it.
  while (w.since() < 700 && w.t->roomName() == "rMgDressupPrize") {
    // Runs all entries of the current frame. The match is exact, so an entry whose frame was
    // stepped over would hold the cursor there, and the assertion after the loop would report it.
    for (; next < std::size(timeline) && timeline[next].frame == w.since(); ++next) {
      SCOPED_TRACE(timeline[next].what);
      EXPECT_TRUE(timeline[next].holds(w)) << "at frame " << w.since();
    }
    // Overwritten on each frame that still has flying hearts, so it ends up as the last such
    // frame.
    if (w.t->exists<obj_fly_items_controller>()) lastHearts = w.since();
    // A photo that exists but is hidden marks the gift. Setting gift makes this block run once, on
    // the very frame of the change, before the box has moved on.
    if (gift < 0 && w.t->exists<oDrpPrizePhoto>() && !the<oDrpPrizePhoto>(w)->visible) {
      gift = w.since();
      // The gift: the photo, its coin panel and the bar hidden, the rest gone, the box flying.
      EXPECT_FALSE(the<oDrpPrizeLikesBar>(w)->visible);
      EXPECT_FALSE(the<obj_CoinInfoPanel>(w)->visible);
      EXPECT_FALSE(w.t->exists<oDrpPrizeLikesHeart>());
      EXPECT_FALSE(w.t->exists<oDrpPrizeTagsBar>());
      EXPECT_FALSE(w.t->exists<oDrpPrizeTag>());
      EXPECT_FALSE(w.t->exists<obj_drpPrizeCoins>());
      EXPECT_FALSE(the<obj_btnBackParental>(w)->visible);
      EXPECT_FALSE(the<obj_btnBackParental>(w)->mt_enable);
      EXPECT_TRUE(the<oDrpPrizePrizeBtn>(w)->path.has_value());
      EXPECT_EQ(w.count("16_prize_wndw+get_prize"), 1);
      // One event per thing, with its category's count of collectibles after the grant.
      const int run = w.g().run_count;
      // The whole list is compared, so the order of the three things matters and an additional
      // event would fail as well. Nothing had been received before, hence a count of 1 for each
      // category.
      EXPECT_EQ(w.events("collection"),
                (std::vector<std::string>{*analyticsAttributes({"brow", "1", run}),
                                          *analyticsAttributes({"top", "1", run}),
                                          *analyticsAttributes({"earring", "1", run})}));
      // The bar got the heart's likes, up to the target and beyond (15 + 5), and reads 15 / 15.
      EXPECT_EQ(the<oDrpPrizeLikesBar>(w)->currentValue, 20);
      EXPECT_EQ(the<oDrpPrizeLikesBar>(w)->text, "15 / 15");
    }
    // Samples once per frame, starting with the gift's own, where the box still has its starting
    // scale of 0.35. Twelve samples cover the whole growth and one frame at rest.
    if (gift >= 0 && boxScales.size() < 12)
      if (auto* box = w.t->first<oDrpPrizePrizeBtn>()) boxScales.push_back(box->image_xscale);
    // Once it has arrived, the box is opened with its three taps.
    if (auto* box = w.t->first<oDrpPrizePrizeBtn>(); box && box->mt_enable && box->numberClicks < 3)
      w.t.tap(box->x, box->y);
    else
      w.t.step();
  }
  // The loop can also end through a room change or its frame limit, which would leave later
  // entries unchecked without any failure of their own.
  ASSERT_EQ(next, std::size(timeline)) << "the timeline was not played to its end";
  // The flying hearts are waited for, rechecked every 5 frames from 102 (52 + 30 + 2 x 10).
  ASSERT_GE(lastHearts, 102);
  ASSERT_GE(gift, 0);
  // The gift comes 20 frames after the recheck that finds no hearts left, so gift - 20 is the
  // frame of that recheck. It must lie 1 to 5 frames after the hearts' last frame and on the grid
  // 102, 107, 112 and so on. For example, hearts last seen at 104 give a recheck at 107 and the
  // gift at 127.
  EXPECT_GE(gift - 20, lastHearts + 1);
  EXPECT_LT(gift - 20, lastHearts + 6);
  EXPECT_EQ((gift - 20 - 102) % 5, 0);
  // The box grows from the frame after the gift's: nine steps to 0.593, 0.6 on the tenth frame.
  const std::vector<float> grown = {0.35f,  0.377f, 0.404f, 0.431f, 0.458f, 0.485f,
                                    0.512f, 0.539f, 0.566f, 0.593f, 0.6f,   0.6f};
  // The equal lengths let the loop below index both lists. The growth is 0.027 a frame: 0.35 + 9 x
  // 0.027 = 0.593, and the next step would pass 0.6, so it stops there.
  ASSERT_EQ(boxScales.size(), grown.size());
  for (std::size_t f = 0; f < grown.size(); ++f)
    EXPECT_NEAR(boxScales[f], grown[f], 1e-4) << "frame " << f << " of the gift";
  // The box flew in, opened at its third tap, and the screen went on to the next level's task
  // screen.
  EXPECT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rMgDressupTask"; }, 5));
  EXPECT_EQ(w.g().levelSeria, 0);
  EXPECT_EQ(w.g().levelIndex, 1);
  EXPECT_EQ(w.g().coins, w.fileCoins()) << "every coin landed or was counted on leaving";
  // Opening the gift added no coins to the file; it still holds just the payout saved in frame 0.
  EXPECT_EQ(w.fileCoins(), before + 24);
}

// Covers the endings in which no gift flies in. Each case waits for the ending to be chosen and
// then measures the buttons from that frame, because the length of the counting differs between
// the cases.
TEST(PrizeSequence, TheOfferAndThePlainEnding) {
  struct Case {
    const char* name;
    bool missed;
    bool nothingLeft;
    int ad;
    bool videoButton;
  };
  const Case cases[] = {
      {"missed, ads on: the video button, then the next button", true, false, 1, true},
      {"missed, ads off: the next button alone", true, false, 0, false},
      {"reached with nothing left to collect: the next button alone", false, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    w.g().ad = c.ad;
    // The store and the ad setting are prepared before play(), since the screen decides on reached
    // or missed from them as it opens.
    if (c.missed) raiseTheTarget(w);
    if (c.nothingLeft) {
      for (W cat : kWearCategories) w.receiveAll(cat);
      // Collecting everything raises the target as well, so the level's own 22 likes would not be
      // enough. The banked likes count towards it, and 500 carry the level over.
      w.store().likes = 500;
    }
    w.completeLevels({});
    w.play(reachedPlay());
    // Makes sure the setup produced the intended outcome before its ending is examined.
    ASSERT_EQ(w.screen()->getPrize, !c.missed);
    // Fetched once and kept, so the checks at frames 169 and 170 after the choice look at the same
    // button that was there, hidden, from the start.
    const obj_btnBackParental* home = the<obj_btnBackParental>(w);
    ASSERT_NE(home, nullptr);
    // The ending is chosen when the counting is over; the next button two seconds later, the
    // home button 50 frames after that. Until then the home button is there, unseen and untouchable.
    ASSERT_TRUE(w.t.stepUntil([&] { return w.screen()->alarm[oDrpPrizeController::kNextButtonAlarm] > 0; }, 400));
    // Setting the next button's alarm is the sign that the ending was chosen; the delays below
    // count from here.
    const long chosen = w.since();
    EXPECT_EQ(w.t->exists<oDrpPrizeGetPrizeAdsBtn>(), c.videoButton);
    if (const oDrpPrizeGetPrizeAdsBtn* video = the<oDrpPrizeGetPrizeAdsBtn>(w)) {
      EXPECT_FLOAT_EQ(video->x, 287.5f);
      EXPECT_FLOAT_EQ(video->y, 512 + 400);
      EXPECT_EQ(video->depth(), -60);
    }
    EXPECT_EQ(w.t->exists<oDrpPrizeLikesBar>(), !c.nothingLeft);
    // Two seconds are 120 frames. Looking at 119 and again at 120 pins the button to its exact
    // frame, so one that comes early fails as well as one that comes late.
    w.runTo(chosen + 119);
    EXPECT_FALSE(w.t->exists<oDrpPrizeNextBtn>());
    w.runTo(chosen + 120);
    const oDrpPrizeNextBtn* next = the<oDrpPrizeNextBtn>(w);
    ASSERT_NE(next, nullptr);
    // Measured from the lower right corner of the view, so it holds for whatever view size the
    // world starts with.
    EXPECT_FLOAT_EQ(next->x, w.g().view_x + w.g().display_w - 75);
    EXPECT_FLOAT_EQ(next->y, w.g().view_y + w.g().display_h - 70);
    EXPECT_EQ(next->depth(), -80);
    EXPECT_FLOAT_EQ(next->image_xscale, 0.8f);
    EXPECT_TRUE(w.t->sprites().exists(next->sprite_index));
    // 120 + 50 = 170 is the frame the home button appears, and again the frame before it is
    // checked. Alpha and touch are tested separately, as an unseen button that still took taps
    // would be wrong too.
    w.runTo(chosen + 169);
    EXPECT_EQ(home->image_alpha, 0);
    EXPECT_FALSE(home->mt_enable);
    w.runTo(chosen + 170);
    EXPECT_EQ(home->image_alpha, 1);
    EXPECT_TRUE(home->mt_enable);
    EXPECT_FLOAT_EQ(home->y, w.g().view_y + 64);
    // The gift box may still exist in these endings, but it must not have been given a path to fly
    // along.
    EXPECT_FALSE(w.t->exists<oDrpPrizePrizeBtn>() && the<oDrpPrizePrizeBtn>(w)->path.has_value());
    // Nothing goes on by itself.
    w.t.step(600);
    EXPECT_EQ(w.t->roomName(), "rMgDressupPrize");
  }
}

// Each case starts a fresh world, stops the show at a different stage and presses back there.
// Whatever the stage, the player must end in the menu with the same files and the full payout.
TEST(PrizeSequence, TheBackKeyAtEveryStage) {
  using When = std::function<bool(PrizeWorld&)>;
  struct Case {
    const char* name;
    bool missed;
    When when;
  };
  // Uses >= and not ==, so the condition still holds if it is first asked after the named frame.
  // The frame is captured by value because the returned check outlives the call.
  auto at = [](long frame) { return [frame](PrizeWorld& w) { return w.since() >= frame; }; };
  const Case cases[] = {
      {"the flash", false, at(5)},
      {"the photo bouncing", false, at(25)},
      {"the first coins flying", false, at(36)},
      {"the heart counting", false, at(30)},
      {"the tags popping in", false, at(64)},
      {"waiting for the flying hearts", false, at(104)},
      {"the gift flying in",
       false, [](PrizeWorld& w) { auto* b = the<oDrpPrizePrizeBtn>(w); return b && b->path.has_value(); }},
      {"the video offer", true, [](PrizeWorld& w) { return w.t->exists<oDrpPrizeGetPrizeAdsBtn>(); }},
      {"the next button", true, [](PrizeWorld& w) { return w.t->exists<oDrpPrizeNextBtn>(); }},
      {"the home button shown", true,
       [](PrizeWorld& w) { return the<obj_btnBackParental>(w)->mt_enable; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    if (c.missed) raiseTheTarget(w);
    w.completeLevels({});
    w.play(reachedPlay());
    // Read now, since the controller is gone once the menu opens, and read from the screen because
    // reached and missed levels pay different amounts.
    const int payout = w.screen()->prizeCoins();
    // Everything is written in the room's first frame, so this snapshot already holds the final
    // state of the three files.
    const SavedFiles atEntry = w.saved();
    ASSERT_TRUE(w.t.stepUntil([&] { return c.when(w); }, 600));
    w.t.pressBack();
    // Straight to the menu, never to a next level's task screen (the menu then clears the
    // current level itself).
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rm_menu"; }, 20));
    EXPECT_EQ(w.t->roomName(), "rm_menu");
    // These counts use the event category that play() remembered, because the screen that supplies
    // it no longer exists in the menu.
    EXPECT_EQ(w.count("101_exit_fail"), 1);
    EXPECT_EQ(w.count("102_exit"), 1);
    EXPECT_EQ(w.count("100_exit_success"), 0);
    EXPECT_EQ(w.events("general").size(), 1u);
    // Nothing undone, nothing paid twice: the files as the screen saved them, and every coin
    // of the payout in the balance.
    EXPECT_EQ(w.saved(), atEntry);
    EXPECT_EQ(w.fileCoins(), w.coinsBefore + payout);
    // Coins not yet landed are credited on leaving. With the key pressed at frame 5 the counter
    // has not even started, and the balance must still rise by the whole payout.
    EXPECT_EQ(w.g().coins, w.fileCoins());
  }

  // A dialog in front takes the back key first.
  PrizeWorld w;
  w.completeLevels({});
  w.play(reachedPlay());
  // Frame 40 is in the middle of the counting, a moment at which the back key would otherwise
  // leave for the menu.
  w.runTo(40);
  w.t->create<oDlgNoInetController>(287.5f, 512, 0);
  w.t.step(2);
  w.t.pressBack();
  w.t.step(2);
  // One press closes the dialog and goes no further; the prize screen below stays.
  EXPECT_FALSE(w.t->exists<oDlgNoInetController>());
  EXPECT_EQ(w.t->roomName(), "rMgDressupPrize");
}

// Misses the target, taps the video button and follows what the reward changes: the things
// received, the saved likes, the heart and the gift. The cases without a reward check that none of
// it is granted.
TEST(PrizeSequence, TheVideoGrant) {
  struct Case {
    const char* name;
    engine::OsType os;
    bool network;
    std::vector<std::string> videoEnd;  // the ad network's reports after the video
    int taps;
    bool granted;
    bool noInternet;
  };
  const Case cases[] = {
      {"desktop: at once, and a second tap grants nothing", engine::OsType::Desktop, true, {}, 2,
       true, false},
      {"phone: the video pays once, though its reward is reported twice", engine::OsType::Android,
       true, {"congrat", "congrat", "close"}, 1, true, false},
      {"phone: a video closed without its reward grants nothing", engine::OsType::Android, true,
       {"close"}, 1, false, false},
      {"phone offline: the no-internet dialog, no video asked", engine::OsType::Android, false, {},
       1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w({.os = c.os, .network = c.network});
    // Only the simulated ad network can be scripted, so the cast skips any other. An empty list
    // keeps the default script.
    if (auto* sim = dynamic_cast<engine::SimulatedAdMediation*>(&w.game().adMediation()))
      if (!c.videoEnd.empty()) sim->script().videoEnd = c.videoEnd;
    raiseTheTarget(w);
    w.completeLevels({});
    w.play(reachedPlay());
    oDrpPrizeController& s = *w.screen();
    ASSERT_FALSE(s.getPrize);
    // Copied before the grant, which sets finshLikes to the target. The missed level's likes are
    // banked in the store for a later prize.
    const int carried = s.finshLikes;
    ASSERT_EQ(w.store().likes, carried);
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->exists<oDrpPrizeGetPrizeAdsBtn>(); }, 400));
    w.t.step(2);
    // A copy, not a reference, because the grant adds to the store's own lists.
    const auto before = w.store().receivedCollectibles;
    long grantedAt = -1;
    for (int k = 0; k < c.taps; ++k) {
      // Looked up again for every tap. In the desktop case the button must still be there for the
      // second tap, after the first has already granted the prize.
      const oDrpPrizeGetPrizeAdsBtn* b = the<oDrpPrizeGetPrizeAdsBtn>(w);
      ASSERT_NE(b, nullptr);
      w.t.tap(b->x, b->y);
      w.t.step(8);
      // Only the first sighting is kept. It is noticed up to the 8 steps after a tap late, which
      // is part of the reason for the tolerance on the wait below.
      if (grantedAt < 0 && s.watchReward) grantedAt = w.since();
    }
    // Gives the video up to 900 frames to report. Cases without a grant run through all of them,
    // so a reward arriving late would be noticed too.
    for (int f = 0; f < 900 && grantedAt < 0; ++f) {
      w.t.step();
      if (s.watchReward) grantedAt = w.since();
    }
    EXPECT_EQ(w.t->exists<oDlgNoInetController>(), c.noInternet);
    EXPECT_EQ(s.watchReward, c.granted);
    EXPECT_EQ(w.store().receivedPrizes.size(), c.granted ? 1u : 0u) << "granted once at most";
    // Sums the growth over all categories, so it does not matter which ones the grant picked. One
    // grant is a single entry in receivedPrizes but three things.
    int added = 0;
    for (const auto& [cat, list] : w.store().receivedCollectibles)
      added += static_cast<int>(list.size() - before.at(cat).size());
    EXPECT_EQ(added, c.granted ? 3 : 0);
    // Read from the file and not from the store, to show that the grant was saved as well as
    // applied.
    auto file = w.likesFile();
    ASSERT_TRUE(file);
    EXPECT_EQ((*file)["likes"], c.granted ? 0 : carried) << "the carried likes given up";
    EXPECT_EQ((*file)["superLikes"], 0);
    if (!c.granted) continue;
    EXPECT_EQ(s.finshLikes, s.likesForPrize);
    // The heart counts up to the target, then the gift flies in.
    EXPECT_EQ(the<oDrpPrizeLikesHeart>(w)->generalLikes, s.likesForPrize);
    // The wait grows with the likes the heart has to count. With a target of 30 and 2 likes from
    // tags it is 25 + 1.8 x 27 = 73.6, cut to 73 frames, and the gift may come 10 frames to either
    // side.
    const int wait = static_cast<int>(25 + 1.8 * (s.likesForPrize - s.likesByTags - 1));
    ASSERT_TRUE(w.t.stepUntil([&] { auto* b = the<oDrpPrizePrizeBtn>(w); return b && b->path.has_value(); }, 400));
    EXPECT_NEAR(w.since() - grantedAt, wait, 10);
    EXPECT_EQ(w.count("16_prize_wndw+get_prize"), 1);
    EXPECT_NE(w.events(w.lastCategory).back().find("\"0\""), std::string::npos)
        << "granted by the video, not by the likes";
  }
}
