// The prize screen's arithmetic: the likes of the outfit, the target, what the store keeps and
// the coins paid, which ending follows; and the choice of the three prize things.
#include <gtest/gtest.h>

#include "levels/gift/oDrpPrizePrizeBtn.hpp"
#include "levels/prize/oDrpPrizeGetPrizeAdsBtn.hpp"
#include "levels/prize/oDrpPrizeLikesBar.hpp"
#include "levels/prize/oDrpPrizeNextBtn.hpp"
#include "prize_fixture.hpp"

using namespace prize_test;

namespace {

enum class Ending { Gift, Offer, Next };

const char* endingName(Ending e) {
  return e == Ending::Gift ? "gift" : e == Ending::Offer ? "video offer" : "next button alone";
}

// Runs the show until its ending is chosen and shown.
Ending runToEnding(PrizeWorld& w) {
  // The look comes before the step, so a world already at its ending is answered without another
  // frame passing. The bound of 1200 frames stops a show that hangs.
  for (int f = 0; f < 1200; ++f) {
    // The box stands in the room from frame 20 on, together with the likes bar, so its presence
    // alone proves nothing; a path means that it is flying in as the gift.
    if (const oDrpPrizePrizeBtn* box = w.t->first<oDrpPrizePrizeBtn>(); box && box->path.has_value())
      return Ending::Gift;
    // The video button comes when the ending is chosen and the next button 120 frames later, so
    // once the next button is there the offer can be told from the plain ending.
    if (w.t->exists<oDrpPrizeNextBtn>())
      return w.t->exists<oDrpPrizeGetPrizeAdsBtn>() ? Ending::Offer : Ending::Next;
    w.t.step();
  }
  ADD_FAILURE() << "the show never ended";
  return Ending::Next;
}

}  // namespace

// The finish is the carried likes plus those of the things plus one per tag match, and it counts
// as reached from the target upwards. The payout is 10 coins plus 2 for each super like. In the
// first case 0 + 20 + 1 = 21 against a target of 15 leaves 6 super likes, so 22 coins.
TEST(PrizeLikes, ArithmeticTable) {
  struct Case {
    const char* name;
    std::vector<std::pair<W, Worn>> worn;
    std::vector<StyleTag> tags;
    std::map<std::string, int> tagsWorn;
    int carried = 0;      // likes in the store before
    int superBefore = 0;  // super likes in the store before
    std::vector<std::pair<W, int>> received{};  // collectibles received before
    bool receivedAll = false;
    // The play completes its own level, so the setup below marks one fewer: 4 here means three
    // other levels.
    int completed = 1;    // levels complete, this one included
    int ad = 1;
    engine::OsType os = engine::OsType::Desktop;
    // Expected.
    int byLevel, byTags, target, finish;
    // Zero once the target is reached, the excess having become super likes; the whole finish when
    // it is missed, to be carried on.
    int storedLikes;
    int coins;
    Ending ending;
  };
  const std::vector<std::pair<W, Worn>> fourFree = {
      {W::top, Worn::Free}, {W::bottom, Worn::Free}, {W::shoes, Worn::Free}, {W::hair, Worn::Free}};
  // Collectibles count 6 likes each, so these two make 12, which is 3 short of a target of 15.
  // With 4 carried likes they make 16, which reaches it and leaves one super like.
  const std::vector<std::pair<W, Worn>> twoCollectibles = {{W::top, Worn::Collectible},
                                                           {W::dress, Worn::Collectible}};
  const std::vector<std::pair<W, int>> theirTwo = {{W::top, 1}, {W::dress, 1}};
  const Case cases[] = {
      {"first level, four free things, one tag: 6 above the target", fourFree, {StyleTag::cute},
       {{"cute", 1}}, 0, 0, {}, false, 1, 1, engine::OsType::Desktop,
       20, 1, 15, 21, 0, 10 + 2 * 6, Ending::Gift},
      {"video 16, always open 16, coins 7; two tags, three matches", {{W::top, Worn::Video},
       {W::bottom, Worn::AlwaysOpen}, {W::lip, Worn::Coins}}, {StyleTag::cool, StyleTag::glam},
       {{"cool", 2}, {"glam", 1}}, 0, 0, {}, false, 3, 1, engine::OsType::Desktop,
       39, 3, 15, 42, 0, 10 + 2 * 27, Ending::Gift},
      {"collectibles 6 each: missed, carried on; desktop with ads on: the video offer",
       twoCollectibles, {}, {}, 0, 0, theirTwo, false, 4, 1, engine::OsType::Desktop,
       12, 0, 15, 12, 12, 10, Ending::Offer},
      {"carried likes reach the target", twoCollectibles, {}, {}, 4, 0, theirTwo, false, 4, 1,
       engine::OsType::Desktop, 12, 0, 15, 16, 0, 10 + 2 * 1, Ending::Gift},
      {"missed with ads off: no way to the prize", twoCollectibles, {}, {}, 0, 0, theirTwo,
       false, 4, 0, engine::OsType::Desktop, 12, 0, 15, 12, 12, 10, Ending::Next},
      {"missed on the phone with ads on: the video offer", twoCollectibles, {}, {}, 0, 0,
       theirTwo, false, 4, 1, engine::OsType::Android, 12, 0, 15, 12, 12, 10, Ending::Offer},
      {"missed: banked super likes are paid all the same", twoCollectibles, {}, {}, 0, 2,
       theirTwo, false, 4, 0, engine::OsType::Desktop, 12, 0, 15, 12, 12, 10 + 2 * 2,
       Ending::Next},
      {"reached: banked super likes and the new ones", fourFree, {StyleTag::cute}, {{"cute", 1}},
       0, 3, {}, false, 1, 1, engine::OsType::Desktop, 20, 1, 15, 21, 0, 10 + 2 * 9, Ending::Gift},
      {"exactly on the target: no super likes", {{W::top, Worn::Free}, {W::bottom, Worn::Free},
       {W::lip, Worn::Free}}, {StyleTag::cute, StyleTag::cool}, {{"cute", 3}, {"cool", 2}}, 0, 0,
       {}, false, 5, 1, engine::OsType::Desktop, 15, 5, 20, 20, 0, 10, Ending::Gift},
      {"reached with nothing left to collect: no gift, the next button", fourFree,
       {StyleTag::cute}, {{"cute", 1}}, 200, 0, {}, true, 1, 1, engine::OsType::Desktop,
       20, 1, 185, 221, 0, 10 + 2 * 36, Ending::Next},
      {"missed with nothing left to collect: no offer", fourFree, {StyleTag::cute},
       {{"cute", 1}}, 0, 0, {}, true, 1, 1, engine::OsType::Desktop,
       20, 1, 185, 21, 21, 10, Ending::Next},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w({.os = c.os});
    w.g().ad = c.ad;
    // The reference is taken before the play and read again after it, so the test depends on the
    // store outliving the change of room.
    oLikesThingsController& store = w.store();
    store.likes = c.carried;
    store.superLikes = c.superBefore;
    if (c.receivedAll)
      for (W cat : kWearCategories) w.receiveAll(cat);
    for (const auto& [cat, n] : c.received) w.receive(cat, n);
    std::set<std::string> done;
    for (const auto& [key, r] : w.g().levelsData)
      if (static_cast<int>(done.size()) < c.completed - 1 && key != "0_0") done.insert(key);
    w.completeLevels(done);
    w.play({.series = 0, .index = 0, .worn = c.worn, .tags = c.tags, .tagsWorn = c.tagsWorn});
    const oDrpPrizeController* screen = w.screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->likesByLevel, c.byLevel);
    EXPECT_EQ(screen->likesByTags, c.byTags);
    EXPECT_EQ(screen->likesForPrize, c.target);
    EXPECT_EQ(screen->finshLikes, c.finish);
    EXPECT_EQ(screen->getPrize, c.finish >= c.target);
    EXPECT_EQ(screen->startLikes, c.carried);
    EXPECT_EQ(screen->currentLikes, c.carried) << "the bar starts at the carried likes";
    // Banked super likes stay in the sum either way, while the excess counts only when the target
    // is reached: 3 + (21 - 15) = 9 in the reached case, 2 + 0 in the missed one.
    EXPECT_EQ(screen->finishSuperLikes,
              c.superBefore + (c.finish >= c.target ? c.finish - c.target : 0));
    // Settled and saved as the screen opened, the coins with it.
    EXPECT_EQ(store.likes, c.storedLikes);
    EXPECT_EQ(store.superLikes, 0) << "paid out as coins";
    auto file = w.likesFile();
    ASSERT_TRUE(file);
    EXPECT_EQ((*file)["likes"], c.storedLikes);
    EXPECT_EQ((*file)["superLikes"], 0);
    EXPECT_EQ(screen->prizeCoins(), c.coins);
    EXPECT_EQ(w.fileCoins() - w.coinsBefore, c.coins);

    // The second call is evaluated only if the comparison fails, and it then finds the ending
    // already in the room.
    EXPECT_EQ(runToEnding(w), c.ending) << "got " << endingName(runToEnding(w));
    // Every coin has landed a while later: the balance is the saved one.
    w.t.step(300);
    EXPECT_EQ(w.g().coins, w.fileCoins());
  }
}

// Rows that differ in one number show what it does. Going from one finished level to three lifts
// the target from 15 to 20; going from four categories to six lifts it from 15 to 25.
TEST(PrizeLikes, TargetTable) {
  struct Case {
    int m;          // the level's categories
    int received;   // collectibles received before
    int completed;  // levels complete
    int target;
  };
  const Case cases[] = {
      {4, 0, 1, 15}, {4, 0, 3, 20},  {4, 12, 10, 30}, {6, 0, 1, 25},
      {6, 25, 20, 40}, {3, 30, 20, 70},
      // One category, fewer than five collectibles, one or two levels finished: nothing to reach.
      {1, 4, 2, 0},
      // No level complete counts as "any other number".
      {4, 0, 0, 25},
  };
  // Distinct categories, so the first m of them give m categories. The six entries match the
  // largest m in the table; a larger one would read past the end.
  const W order[] = {W::top, W::bottom, W::shoes, W::hair, W::lip, W::brow};
  // Collectibles to receive, category by category, in this order.
  const W fill[] = {W::top, W::bottom, W::dress, W::full, W::shoes, W::brow, W::lashes};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "m " << c.m << ", R " << c.received << ", n " << c.completed);
    PrizeWorld w;
    int left = c.received;
    for (W cat : fill) {
      const int n = std::min(left, oLikesThingsController::fnGetGeneralThingNumber(cat));
      w.receive(cat, n);
      left -= n;
    }
    // Stops the test if the listed categories cannot hold the count, as the target would then be
    // worked out from fewer collectibles than the row says.
    ASSERT_EQ(left, 0);
    Play p;
    p.series = 1;
    p.index = 2;
    for (int k = 0; k < c.m; ++k) p.worn.push_back({order[k], Worn::Free});
    std::set<std::string> done;
    // For no finished level the bound is -1. The cast keeps the comparison signed; against an
    // unsigned size -1 would become a huge number and the loop would mark the other levels as
    // well.
    for (const auto& [key, r] : w.g().levelsData)
      if (static_cast<int>(done.size()) < c.completed - 1 && key != "1_2") done.insert(key);
    w.completeLevels(done);
    // The usual play would finish the level, so this row takes its steps by hand: dress, clear the
    // flag, save, then change room. The flag must be cleared before the room opens, since the
    // target is worked out on entry.
    if (c.completed == 0) {
      w.dress(p);
      w.g().levelsData.at("1_2").complete = false;
      ASSERT_TRUE(saveLevelsData(w.game()));
      room_goto_ext(w.game(), "rMgDressupPrize", kEffectCrossFade, true);
      ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rMgDressupPrize"; }, 20));
    } else {
      w.play(p);
    }
    ASSERT_NE(w.screen(), nullptr);
    EXPECT_EQ(w.screen()->likesForPrize, c.target);
  }
}

// A slot takes the first collectible not yet received in its category of the row. When that
// category is used up, the category outside the row with the most collectibles still missing fills
// the slot instead, and if there is none the slot stays empty.
TEST(PrizeLikes, PrizeChoiceTable) {
  struct Slot {
    int category, attachmentIndex;
  };
  constexpr Slot kEmpty{kNone, kNone};
  struct Case {
    const char* name;
    int series, index;  // the level (its ordinal among the shipped levels picks the row)
    std::vector<W> allReceived;
    std::vector<std::pair<W, int>> someReceived;
    bool everything = false;
    // Order counts: a fallback takes the place of the category it replaces, so with brow done the
    // bottom thing stands first and top stays second.
    Slot slots[3];
    bool likesBar;
  };
  // Row 1 (the first level): brow, top, earring.
  const Case cases[] = {
      {"first level, nothing received: row 1, the first collectible of each", 0, 0, {}, {}, false,
       {{6, 13}, {0, 90}, {15, 10}}, true},
      {"26th level: row 26", 5, 0, {}, {}, false, {{0, 90}, {11, 13}, {4, 17}}, true},
      {"27th level: row 0", 5, 1, {}, {}, false, {{2, 24}, {6, 13}, {10, 101}}, true},
      {"the last level: row 0 too", 6, 4, {}, {}, false, {{2, 24}, {6, 13}, {10, 101}}, true},
      {"what was received is skipped", 0, 0, {}, {{W::top, 2}}, false,
       {{6, 13}, {0, 58}, {15, 10}}, true},
      {"brow done: the most gaps outside the row, bottom and dress tie, bottom comes first", 0, 0,
       {W::brow}, {}, false, {{1, 9}, {0, 90}, {15, 10}}, true},
      {"brow done, one bottom received: dress has the most gaps", 0, 0, {W::brow},
       {{W::bottom, 1}}, false, {{3, 73}, {0, 90}, {15, 10}}, true},
      {"brow and top done: two fallbacks, never the same category", 0, 0, {W::brow, W::top}, {},
       false, {{1, 9}, {3, 73}, {15, 10}}, true},
      {"only the row's second and third left: the first slot stays empty, a prize all the same",
       0, 0, {W::brow, W::bottom, W::full, W::dress, W::shoes, W::lashes, W::lashesShad, W::lip,
       W::hair, W::glasses, W::necklace}, {}, false, {kEmpty, {0, 90}, {15, 10}}, true},
      {"everything received: no prize", 0, 0, {}, {}, true, {kEmpty, kEmpty, kEmpty}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    if (c.everything)
      for (W cat : kWearCategories) w.receiveAll(cat);
    for (W cat : c.allReceived) w.receiveAll(cat);
    for (const auto& [cat, n] : c.someReceived) w.receive(cat, n);
    w.completeLevels({});
    w.play({.series = c.series, .index = c.index, .worn = {{W::top, Worn::Free}}});
    const oDrpPrizeController* screen = w.screen();
    ASSERT_NE(screen, nullptr);
    const auto things = screen->prizeThings.all();
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k + 1);
      const PrizeThing& th = *things[static_cast<std::size_t>(k)];
      EXPECT_EQ(th.category, c.slots[k].category);
      EXPECT_EQ(th.attachmentIndex, c.slots[k].attachmentIndex);
      if (!th.empty()) {
        const stThing cat = thingOf(static_cast<W>(th.category), Worn::Collectible);
        EXPECT_EQ(th.categoryName, cat.name);
        EXPECT_TRUE(w.t->sprites().exists(th.spPrizeThingPainted));
        EXPECT_TRUE(w.t->sprites().exists(th.spPrizeThingUnpainted));
      } else {
        EXPECT_EQ(th.categoryName, "");
        EXPECT_EQ(th.color, kColourWhite);
      }
    }
    EXPECT_EQ(screen->prizeExists(), c.likesBar);
    // The likes bar and the gift box come at frame 20, so one frame later both must be there, or
    // both be missing when there is no prize.
    w.runTo(21);
    EXPECT_EQ(w.t->exists<oDrpPrizeLikesBar>(), c.likesBar);
    EXPECT_EQ(w.t->exists<oDrpPrizePrizeBtn>(), c.likesBar);
  }
}

// A reached target grants the three things into the store, marks them new and saves it.
TEST(PrizeLikes, TheGrantOnReaching) {
  struct Case {
    const char* name;
    std::vector<W> allReceived;
    int carried;
    bool reached;
    // The code is category * 100 + attachment index. kNone is -4, so an empty slot in a granted
    // prize gives -4 * 100 - 4 = -404, which differs from the plain kNone left when nothing was
    // granted.
    int codes[3];
  };
  const std::vector<W> allButTopAndEarring = {W::brow, W::bottom, W::full, W::dress,
                                              W::shoes, W::lashes, W::lashesShad, W::lip,
                                              W::hair, W::glasses, W::necklace};
  // The first case needs no carried likes, because one category on the first level with nothing
  // received has a target of 0. The other two share their collectibles and differ in the 200
  // carried likes, which decide between reached and missed.
  const Case cases[] = {
      {"reached", {}, 0, true, {6 * 100 + 13, 0 * 100 + 90, 15 * 100 + 10}},
      {"reached, the first slot empty", allButTopAndEarring, 200, true, {-404, 90, 1510}},
      {"missed: nothing granted", allButTopAndEarring, 0, false, {kNone, kNone, kNone}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    for (W cat : c.allReceived) w.receiveAll(cat);
    oLikesThingsController& store = w.store();
    store.likes = c.carried;
    // Put in beforehand to show that a grant resets this field to kNone and a miss leaves it
    // alone.
    store.lastOpenThingSp1 = 1201;
    // A copy taken before the play, because the grant appends to the store's own lists.
    const auto before = store.receivedCollectibles;
    w.completeLevels({});
    w.play({.worn = {{W::top, Worn::Free}}});
    ASSERT_EQ(w.screen()->getPrize, c.reached);
    EXPECT_EQ(store.lastOpenThing1, c.codes[0]);
    EXPECT_EQ(store.lastOpenThing2, c.codes[1]);
    EXPECT_EQ(store.lastOpenThing3, c.codes[2]);
    EXPECT_EQ(store.lastOpenThingSp1, c.reached ? kNone : 1201);
    EXPECT_EQ(store.receivedPrizes, c.reached ? std::vector<int>{kNone} : std::vector<int>{});
    for (const PrizeThing* th : w.screen()->prizeThings.all()) {
      if (th->empty()) continue;
      const std::string cat = std::to_string(th->category);
      std::vector<int> want = before.at(cat);
      if (c.reached) want.push_back(th->attachmentIndex);
      EXPECT_EQ(store.receivedCollectibles.at(cat), want) << cat;
    }
    auto file = w.likesFile();
    ASSERT_TRUE(file);
    EXPECT_EQ((*file)["lastOpenThing1"], c.codes[0]);
    // The file keeps the list as text; its one entry after a grant is kNone, written as -4.
    EXPECT_EQ((*file)["receivedPrizes"], c.reached ? "[-4]" : "[]");
  }
}
