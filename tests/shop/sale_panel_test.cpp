// The sale: its catalogue, the panel's selections over an opening and across openings, the
// three-hour period on the refresh button, purchases, refreshes and what a damaged file does.
#include <algorithm>
#include <map>
#include <set>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "sale_fixture.hpp"
#include "shop/sale/obj_shopUpdateBg.hpp"
#include "shop/sale/obj_shop_sale_label.hpp"
#include "shop/screen/obj_shopBtnBack.hpp"
#include "shop_overlay_fixture.hpp"

using namespace sale_test;

namespace {

// Countdown tests step by this many frames to move the refresh button on by exactly one tick.
constexpr int kSecond = engine::kRoomSpeed;
// Pairs are category, then attachment index. The first two things are of the cheapest tier and the
// last two are both of the third, which the short selections below depend on.
const std::pair<int, int> kShoes74{4, 74}, kLashes16{7, 16}, kLashesShad15{8, 15}, kTop54{0, 54};

// Gives the complement of the list: what a player must have bought for just these things to be
// left on sale. The result follows catalogue order, and the order of the argument does not matter.
std::vector<std::pair<int, int>> allBut(const std::vector<std::pair<int, int>>& left) {
  std::vector<std::pair<int, int>> out;
  for (auto p : allSaleThings())
    if (std::find(left.begin(), left.end(), p) == left.end()) out.push_back(p);
  return out;
}

// Takes a tier number from 0 to 3, the same number an Offer carries last. It indexes the tier
// names directly, so a number outside that range must not be passed.
std::vector<std::pair<int, int>> tier(int t) {
  std::vector<std::pair<int, int>> out;
  for (const stSaleThing& s : scDressupGetSaleThings(kSaleTierNames[static_cast<std::size_t>(t)]))
    out.emplace_back(s.category, s.attachmentIndex);
  return out;
}

}  // namespace

// Ties the sale tables to the dress-up catalogue in both directions. A coin thing added to one but
// not to the other fails here, and so does a price that differs from its tier's.
TEST(SaleCatalogue, FourTiersOfTheCoinThings) {
  // Things per tier, cheapest first: 13 + 11 + 7 + 4 = 35, the total checked after the loop.
  const std::size_t sizes[] = {13, 11, 7, 4};
  std::set<std::pair<int, int>> all;
  for (std::size_t t = 0; t < 4; ++t) {
    const auto things = scDressupGetSaleThings(kSaleTierNames[t]);
    EXPECT_EQ(things.size(), sizes[t]);
    for (const stSaleThing& s : things) {
      EXPECT_EQ(s.cost, kSaleTierPrices[t]);
      EXPECT_FALSE(s.status);
      // The set swallows repeats, so a thing listed in two tiers, or twice in one, would bring the
      // total below 35.
      all.insert({s.category, s.attachmentIndex});
    }
  }
  EXPECT_EQ(all.size(), 35u);
  // The record's order is cost, attachment index, category, status, which is not the order of an
  // Offer. This one is the offer {2, 76, 3}, at a price of 100.
  EXPECT_EQ(scDressupGetSaleThings("fourth")[1], (stSaleThing{100, 76, 2, false}));
  EXPECT_EQ(scDressupGetSaleThings("first")[0], (stSaleThing{20, 74, 4, false}));
  // Tier names match exactly: another case or a trailing space gives an empty list, not an error.
  for (const char* none : {"", "First", "fifth", "first "}) EXPECT_TRUE(scDressupGetSaleThings(none).empty()) << none;
  // Fresh records per call.
  auto a = scDressupGetSaleThings("third");
  // Marks a record in one returned list, then asks again. If the lists shared their records, a
  // thing sold in one world would show as sold in the next.
  a[0].status = true;
  EXPECT_FALSE(scDressupGetSaleThings("third")[0].status);
  // Every coin thing of the dress-up catalogue is on sale once, and nothing else is.
  std::set<std::pair<int, int>> coinThings;
  for (int c = 0; c <= 17; ++c)
    for (const stThing& t : scDressupGetThings(c))
      if (t.lockType == LockKind::coins) {
        // The insert reports false for a pair already there, so a coin thing standing twice in its
        // category is caught here and not hidden by the set.
        EXPECT_TRUE(coinThings.insert({c, t.attachmentIndex}).second);
      }
  EXPECT_EQ(coinThings, all);
}

// Each new selection goes one thing further down each tier, skips what is bought and starts a tier
// again at its end. When a tier has nothing to give, another tier's thing fills the slot.
TEST(SalePanel, SelectionsWalkTheTiers) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> bought;
    std::vector<std::vector<Offer>> selections;  // the opening's, then one per refresh
  };
  // The wrap shows in the first case: the last tier has four things, so its slot runs 94, 76, 61,
  // 78 and the fifth selection is back at 94. In the second case that tier is sold out, so the
  // third tier gives two things, 52 and 11.
  const Case cases[] = {
      {"nothing bought: five selections of one opening",
       {},
       {kFirstSelection,
        {{15, 14, 0}, {8, 4, 1}, {13, 11, 2}, {2, 76, 3}},
        {{15, 11, 0}, {11, 18, 1}, {8, 15, 2}, {4, 61, 3}},
        {{10, 115, 0}, {13, 6, 1}, {3, 72, 2}, {3, 78, 3}},
        {{0, 87, 0}, {1, 65, 1}, {11, 15, 2}, {3, 94, 3}}}},
      {"all \"fourth\" bought: a \"third\" thing stands in, sorted before the third pass's",
       tier(3),
       {{{4, 74, 0}, {11, 20, 1}, {1, 52, 2}, {13, 11, 2}}}},
      {"all \"first\" bought", tier(0), {{{11, 20, 1}, {1, 52, 2}, {3, 94, 3}, {2, 76, 3}}}},
      {"three left: three tiles, and the same three again",
       allBut({kLashes16, kLashesShad15, kTop54}),
       {{{7, 16, 0}, {8, 15, 2}, {0, 54, 2}}, {{7, 16, 0}, {8, 15, 2}, {0, 54, 2}}, {{7, 16, 0}, {8, 15, 2}, {0, 54, 2}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaleWorld w;
    // The purchases must be on disk before the room opens, because the opening itself already
    // makes the first selection.
    w.bought(c.bought);
    w.openRoom();
    for (std::size_t i = 0; i < c.selections.size(); ++i) {
      SCOPED_TRACE(i);
      // Round 0 checks what the opening made by itself. Each later round asks the panel for a new
      // selection in the same opening, so its place in the tiers carries over.
      if (i > 0) w.salePanel()->init(true);
      EXPECT_EQ(w.offers(), c.selections[i]);
      const auto tiles = w.saleTiles();
      ASSERT_EQ(tiles.size(), c.selections[i].size());
      for (std::size_t k = 0; k < tiles.size(); ++k) {
        // A tile knows its slot by this number, counted from 0 in the order the tiles stand.
        EXPECT_EQ(tiles[k]->currentEntityType, static_cast<int>(k));
        // The expected price comes from the offer's tier and not from its slot. With a tier sold
        // out the two differ: slot 3 may hold a thing of tier 2.
        EXPECT_EQ(w.button(tiles[k])->cost, kSaleTierPrices[static_cast<std::size_t>(std::get<2>(c.selections[i][k]))]);
      }
      // The file holds the selection, empty slots exactly -4, -4, false, -1.
      const auto file = w.selectionFile();
      ASSERT_TRUE(file);
      EXPECT_EQ((*file)["first"]["category"], std::get<0>(c.selections[i][0]));
      if (c.selections[i].size() == 3) {
        // Things fill the slots from the first on, so with three left it is the fourth slot that
        // is saved empty.
        EXPECT_EQ((*file)["fourth"], (nlohmann::json{{"category", -4}, {"attachmentIndex", -4}, {"sellStatus", false}, {"price_type", -1}}));
      }
    }
  }
}

// The rotation memory lives only as long as the panel: a later opening starts from the top.
TEST(SalePanel, ALaterOpeningHasNoMemory) {
  // Two refreshes take the panel to its third selection, so a restored selection cannot be
  // mistaken for a fresh first one.
  SaleWorld w;
  w.openRoom();
  w.salePanel()->init(true);
  w.salePanel()->init(true);
  ASSERT_NE(w.offers(), kFirstSelection);
  const auto kept = w.offers();
  w.leave();
  // Within the period the saved selection comes back as it was.
  w.openRoom();
  EXPECT_EQ(w.offers(), kept);
  // One number per tier, -1 before the panel has made a selection of its own. Reading a saved
  // selection leaves them at -1, while one new selection turns them to 0, as the nested refresh in
  // Timelines shows.
  EXPECT_EQ(w.salePanel()->prevSaleThingsId, (std::array<int, 4>{-1, -1, -1, -1}));
  // Its first new selection starts from the top.
  w.salePanel()->init(true);
  EXPECT_EQ(w.offers(), kFirstSelection);
}

// The time left is the saved end, date included, minus the clock. From 0 up to 3:59:59 it is taken
// as it is; a past end, or one four hours or more ahead, starts a new period of three hours.
TEST(SaleCountdown, StartsFromTheSavedEnd) {
  struct Case {
    const char* name;
    double now;
    std::optional<double> end;  // nothing: no target file
    const char* shown;          // right after the build
    bool renewed;               // a new selection came
  };
  // The dates decide the cases around midnight. At 23:50:00 an end of 01:00:00 on the 16th leaves
  // 1:10:00, while the same hour on the 15th is long past and renews.
  const Case cases[] = {
      {"10:00:00, ends 11:30:15", at(15, 10, 0, 0), at(15, 11, 30, 15), "01:30:15", false},
      {"10:00:00, ended 09:59:00", at(15, 10, 0, 0), at(15, 9, 59, 0), "03:00:00", true},
      {"23:50:00, ends 01:00:00 the next day (saved 22:00:00)", at(15, 23, 50, 0), at(16, 1, 0, 0), "01:10:00", false},
      {"23:50:00, an end of 01:00:00 today", at(15, 23, 50, 0), at(15, 1, 0, 0), "03:00:00", true},
      {"00:10:00, ends 00:30:00", at(16, 0, 10, 0), at(16, 0, 30, 0), "00:20:00", false},
      {"ends now", at(15, 10, 0, 0), at(15, 10, 0, 0), "00:00:00", false},
      {"3:59:59 ahead (a clock put back)", at(15, 10, 0, 0), at(15, 13, 59, 59), "03:59:59", false},
      {"4:00:00 ahead", at(15, 10, 0, 0), at(15, 14, 0, 0), "03:00:00", true},
      {"an end on the day before", at(15, 10, 0, 0), at(14, 11, 0, 0), "03:00:00", true},
      {"the same day of another month", at(15, 10, 0, 0), at(15, 11, 0, 0, 7), "03:00:00", true},
      {"no target file", at(15, 10, 0, 0), std::nullopt, "00:00:00", false},
  };
  // This is the second selection of the walk, so finding the first one on offer can only mean that
  // the period was renewed.
  const std::string second = R"({"first":{"category":15,"attachmentIndex":14,"sellStatus":false,"price_type":0},)"
                             R"("second":{"category":8,"attachmentIndex":4,"sellStatus":false,"price_type":1},)"
                             R"("third":{"category":13,"attachmentIndex":11,"sellStatus":false,"price_type":2},)"
                             R"("fourth":{"category":2,"attachmentIndex":76,"sellStatus":false,"price_type":3}})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaleWorld w;
    // Clock, selection and target are set before the room opens, since the panel compares them
    // while it is being built.
    w.t.clock().set(c.now);
    w.writeSelection(second);
    // With no end given no file is written. That is a case of its own: it shows 00:00:00 and does
    // not renew during the build.
    if (c.end) w.saveTarget(*c.end);
    w.openRoom();
    EXPECT_EQ(w.shown(), c.shown);
    // Compares two booleans, so it fails both when an expected renewal is missing and when an
    // unexpected one comes.
    EXPECT_EQ(w.offers() == kFirstSelection, c.renewed);
    EXPECT_EQ(w.saleTiles().size(), 4u);
    // A new period's end is saved at once.
    if (c.renewed) {
      // The end is the clock plus three hours, with its own date: a renewal at 23:50:00 on the
      // 15th is saved as 02:50:00 on the 16th.
      EXPECT_EQ(w.target(), countdown::saleTargetMap(countdown::endAfter(c.now, countdown::kFullPeriod)));
    }
  }
}

TEST(SaleCountdown, Timelines) {
  {
    SCOPED_TRACE("the first tick one frame after the button came, then one a second");
    SaleWorld w;
    w.t.clock().set(at(15, 10, 0, 0));
    w.saveTarget(at(15, 11, 30, 15));
    w.openRoom();
    ASSERT_EQ(w.shown(), "01:30:15");
    w.t.step();
    EXPECT_EQ(w.shown(), "01:30:14");
    // Ticks fall on frame 1 and then each kSecond frames later. This stops one frame short of the
    // second tick, so the text must still be the old one.
    w.t.step(kSecond - 1);
    EXPECT_EQ(w.shown(), "01:30:14");
    w.t.step();
    EXPECT_EQ(w.shown(), "01:30:13");
  }
  {
    SCOPED_TRACE("00:00:01: 00:00:00 for a second, then a new selection and 03:00:00");
    SaleWorld w;
    w.t.clock().set(at(15, 10, 0, 0));
    w.saveTarget(at(15, 10, 0, 1));
    w.openRoom();
    w.salePanel()->init(true);  // something else than the first selection on offer
    // The refresh above has put an end three hours ahead in the file, so the one-second end is
    // written again and the panel told to read it.
    w.saveTarget(at(15, 10, 0, 1));
    w.salePanel()->init_timer_data();
    ASSERT_EQ(w.shown(), "00:00:01");
    const auto before = w.offers();
    w.t.step();
    EXPECT_EQ(w.shown(), "00:00:00");
    // Together with the tick just before, these frames make up one whole second at zero. The tick
    // that finds zero renews the period; the tick that reaches it does not.
    for (int f = 1; f < kSecond; ++f) {
      w.t.step();
      ASSERT_EQ(w.shown(), "00:00:00") << f;
    }
    EXPECT_EQ(w.offers(), before);
    w.t.step();
    EXPECT_EQ(w.shown(), "03:00:00");
    EXPECT_NE(w.offers(), before);
    // The new period's end is saved at once (the harness clock moves a 60th of a second a frame).
    EXPECT_EQ(w.target(), countdown::saleTargetMap(countdown::endAfter(w.t.clock().now(), countdown::kFullPeriod)));
    // The same end in plain figures. The clock began at 10:00:00 and a little over a second has
    // run, so three hours on is 13:00:01.
    EXPECT_EQ(w.target(), countdown::saleTargetMap(at(15, 13, 0, 1)));
    w.t.step(kSecond);
    EXPECT_EQ(w.shown(), "02:59:59");
  }
  {
    SCOPED_TRACE("no target file: the first tick ends the period");
    SaleWorld w;
    w.openRoom();
    EXPECT_EQ(w.shown(), "00:00:00");
    const auto before = w.offers();
    // Without a file the countdown stands at zero from the start, so the very first tick already
    // finds zero and there is no second of waiting.
    w.t.step();
    EXPECT_EQ(w.shown(), "03:00:00");
    EXPECT_NE(w.offers(), before);
  }
  {
    SCOPED_TRACE("an opening that finds the period over: one refresh, nested, and it stands");
    SaleWorld w;
    // One filled slot and three empty ones make a valid selection, so it is read and its single
    // tile is not what may remain on screen after the refresh.
    w.writeSelection(R"({"first":{"category":15,"attachmentIndex":14,"sellStatus":false,"price_type":0},)"
                     R"("second":{"category":-4,"attachmentIndex":-4,"sellStatus":false,"price_type":-1},)"
                     R"("third":{"category":-4,"attachmentIndex":-4,"sellStatus":false,"price_type":-1},)"
                     R"("fourth":{"category":-4,"attachmentIndex":-4,"sellStatus":false,"price_type":-1}})");
    // The harness clock starts at 12:00:00 on the 15th, so this end is an hour past when the room
    // opens.
    w.saveTarget(at(15, 11, 0, 0));
    w.openRoom();
    // The saved selection was read; the sync's refresh made the one new selection shown.
    EXPECT_EQ(w.offers(), kFirstSelection);
    // Each tier has moved from -1 to its first thing. A second renewal would have moved them on to
    // 1.
    EXPECT_EQ(w.salePanel()->prevSaleThingsId, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(w.saleTiles().size(), 4u);
    // The refresh runs while the opening is still building the panel, so the outer build must not
    // add a second button, label or background after it.
    EXPECT_EQ(w.t->count<obj_shopUpdateBtn>(), 1u);
    EXPECT_EQ(w.t->count<obj_shop_sale_label>(), 1u);
    EXPECT_EQ(w.t->count<obj_shopUpdateBg>(), 1u);
    EXPECT_EQ(w.shown(), "03:00:00");
  }
}

TEST(SalePanel, PurchaseAndSoldOut) {
  SaleWorld w;
  // An end one hour ahead keeps the period from running out during the test, so a change on offer
  // comes from the purchases alone.
  w.saveTarget(at(15, 13, 0, 0));
  // Both things left are of the first tier and cost 20, hence 100 coins, then 80, then 60.
  w.bought(allBut({kShoes74, kLashes16}));
  w.openRoom();
  w.setCoins(100);
  auto tiles = w.saleTiles();
  ASSERT_EQ(tiles.size(), 2u);
  // The first: bought at once, in both files, and so across openings.
  w.tapButton(*w.button(tiles[0]));
  EXPECT_TRUE(tiles[0]->isEntityBlocked);
  EXPECT_FALSE(w.button(tiles[0])->visible);
  EXPECT_EQ((*w.selectionFile())["first"]["sellStatus"], true);
  // A purchase marks its own slot only; the second is still for sale.
  EXPECT_EQ((*w.selectionFile())["second"]["sellStatus"], false);
  // The key is the category and the attachment index in brackets, as shopItemKey builds it.
  EXPECT_TRUE(engine::ProtectedMap::load(w.t->files(), kShopItemsFile)->contains("[4:74]"));
  EXPECT_EQ(w.fileCoins(), 80);
  // One thing is still unsold, so the panel is not yet sold out.
  EXPECT_FALSE(w.salePanel()->isBlocked);
  w.t.step(10);
  w.leave();
  w.openRoom();
  tiles = w.saleTiles();
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_TRUE(tiles[0]->isEntityBlocked);
  // A tile built as bought gets no button at all, whereas the tile bought during this opening kept
  // its button and hid it.
  EXPECT_EQ(w.button(tiles[0]), nullptr);
  // The last of the 35: sold out.
  w.tapButton(*w.button(tiles[1]));
  // Buying the last thing switches the panel to its sold-out state within the tap: tiles gone,
  // refresh button and its background hidden, the label left standing.
  EXPECT_TRUE(w.salePanel()->isBlocked);
  EXPECT_TRUE(w.saleTiles().empty());
  EXPECT_EQ(w.fileCoins(), 60);
  EXPECT_EQ((*engine::ProtectedMap::load(w.t->files(), kSettingFile))["no_more_items"], true);
  obj_shopUpdateBtn* button = w.refresh();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->visible);
  EXPECT_FALSE(w.t->first<obj_shopUpdateBg>()->visible);
  EXPECT_TRUE(w.t->first<obj_shop_sale_label>()->visible);
  // The press lock of that purchase ends; the hidden button stays dead every step of the way.
  for (int f = 0; f < 20; ++f) {
    // Checked on each frame, because the end of a press lock could enable the button for a moment
    // that a single check at the end would miss.
    w.t.step();
    ASSERT_FALSE(button->mt_enable) << f;
  }
  const auto selection = w.selectionFile();
  // A tap where the hidden button stands must neither ask for a reward nor write a new selection.
  w.t.tap(button->x, button->y);
  w.t.step(10);
  EXPECT_EQ(w.manager()->currentRewardType, 0);
  EXPECT_EQ(w.selectionFile(), selection);
  // Sold out it stays: a refresh enters it again, and the countdown runs on unseen.
  const std::string shown = w.shown();
  w.salePanel()->init(true);
  EXPECT_TRUE(w.salePanel()->isBlocked);
  EXPECT_TRUE(w.saleTiles().empty());
  w.t.step(kSecond);
  EXPECT_NE(w.shown(), shown);
}

TEST(SaleRefresh, ByTheButton) {
  {
    SCOPED_TRACE("ads off: three taps, three selections, no video");
    SaleWorld w({.os = engine::OsType::Android, .ad = 0});
    // Two hours are left, so the 03:00:00 seen after a tap can only come from the refresh.
    w.saveTarget(at(15, 14, 0, 0));
    w.openRoom();
    std::vector<std::vector<Offer>> seen{w.offers()};
    for (int i = 0; i < 3; ++i) {
      // Lets the countdown fall below the full period first; otherwise the second and third taps
      // would find 03:00:00 already there and prove nothing.
      w.t.step(2 * kSecond);
      ASSERT_NE(w.shown(), "03:00:00");
      w.tapButton(*w.refresh());
      EXPECT_EQ(w.shown(), "03:00:00");
      seen.push_back(w.offers());
      w.t.step(6);
    }
    EXPECT_EQ(seen[0], kFirstSelection);
    // The opening plus three taps gives the fourth selection of the walk, the same as in
    // SelectionsWalkTheTiers.
    EXPECT_EQ(seen[3], (std::vector<Offer>{{10, 115, 0}, {13, 6, 1}, {3, 72, 2}, {3, 78, 3}}));
    // A set of the four selections has four members only if no two of them are equal.
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 4u);
    // Finding the name at position 0 is a test for how the call begins, so its arguments do not
    // matter.
    EXPECT_TRUE(std::none_of(w.ext->calls().begin(), w.ext->calls().end(),
                             [](const std::string& c) { return c.rfind("showRewardedVideo", 0) == 0; }));
  }
  {
    SCOPED_TRACE("the desktop with ads on: the video picture, and a refresh at once");
    SaleWorld w({.os = engine::OsType::Desktop, .ad = 1});
    w.saveTarget(at(15, 14, 0, 0));
    w.openRoom();
    EXPECT_EQ(w.refresh()->sprite_index, loadSprite(w.t.game(), "sprites/menu/shopNew/Refresh_en.png", "spUpdateBtn"));
    w.tapButton(*w.refresh());
    EXPECT_NE(w.offers(), kFirstSelection);
    // 0 stands for no reward being waited for: the refresh has been carried out, not left pending.
    EXPECT_EQ(w.manager()->currentRewardType, 0);
  }
  {
    SCOPED_TRACE("android with ads on: the new selection comes with \"congrat\"; the close resyncs");
    SaleWorld w({.os = engine::OsType::Android, .ad = 1});
    w.saveTarget(at(15, 14, 0, 0));
    w.openRoom();
    w.t.step(5 * kSecond);  // the period's first seconds run down
    w.tapButton(*w.refresh());
    // On Android the tap only asks for the video. The old selection stays and the pending reward
    // type is remembered until the reward arrives.
    EXPECT_EQ(w.offers(), kFirstSelection);
    EXPECT_EQ(w.manager()->currentRewardType, static_cast<int>(ShopRewardType::newSale));
    ASSERT_TRUE(w.t.stepUntil([&] { return w.offers() != kFirstSelection; }, 10 * kSecond));
    EXPECT_TRUE(w.t.logged("reward congrat"));
    // The new selection must be there before the video is closed, so the wait above has to end
    // between the two log lines.
    EXPECT_FALSE(w.t.logged("reward close"));
    EXPECT_EQ(w.shown(), "03:00:00");
    const auto renewed = w.offers();
    // The video's time: the frames stood still, the clock did not.
    w.t.clock().advanceSeconds(10 * 60);
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t.logged("reward close"); }, 10 * kSecond));
    // In line with the end saved by the refresh, 10 minutes on (the tick of the close's own
    // frame may have followed the sync), and no second renewal.
    const auto end = countdown::saleTargetEnd(*w.target());
    ASSERT_TRUE(end);
    const long long left = countdown::timeLeft(*end, w.t.clock().now())->totalSeconds();
    // Three hours less the ten minutes is 2:50:00, or 10200 seconds. The frames run since may take
    // up to one second more, so 10199 passes too.
    EXPECT_GE(left, 2 * 3600 + 49 * 60 + 59);
    EXPECT_LE(left, 2 * 3600 + 50 * 60);
    EXPECT_LE(std::abs(w.refresh()->timeLeft().totalSeconds() - left), 1) << w.shown();
    EXPECT_EQ(w.offers(), renewed);
  }
}

TEST(SalePanel, RoundTrips) {
  {
    SCOPED_TRACE("the selection file with its members in any order");
    SaleWorld w;
    w.saveTarget(at(15, 13, 0, 0));
    // The second slot is marked sold in the selection itself, while no purchases file exists, so
    // its tile must be blocked on that mark alone.
    w.writeSelection(R"({"fourth":{"price_type":-1,"sellStatus":false,"attachmentIndex":-4,"category":-4},)"
                     R"("second":{"sellStatus":true,"price_type":2,"category":0,"attachmentIndex":54},)"
                     R"("third":{"attachmentIndex":-4,"category":-4,"price_type":-1,"sellStatus":false},)"
                     R"("first":{"price_type":0,"attachmentIndex":16,"category":7,"sellStatus":false}})");
    w.openRoom();
    EXPECT_EQ(w.offers(), (std::vector<Offer>{{7, 16, 0}, {0, 54, 2}}));
    const auto tiles = w.saleTiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_FALSE(tiles[0]->isEntityBlocked);
    EXPECT_TRUE(tiles[1]->isEntityBlocked);
  }
  {
    SCOPED_TRACE("a slot whose thing stands in the purchases file shows bought");
    SaleWorld w;
    w.saveTarget(at(15, 13, 0, 0));
    w.openRoom();
    w.leave();
    // This is the second thing of the first selection. The purchases file changes while the saved
    // selection still has it unsold, so the block on tile 1 comes from the purchases.
    w.bought({{11, 20}});
    w.openRoom();
    EXPECT_EQ(w.offers(), kFirstSelection);
    EXPECT_TRUE(w.saleTiles()[1]->isEntityBlocked);
    EXPECT_FALSE(w.saleTiles()[0]->isEntityBlocked);
  }
  {
    SCOPED_TRACE("left at 23:30:00 with 1:00:00 to go, the game started again at 00:10:00");
    // Declared outside the inner block because the first game ends with it; these bytes are what
    // passes from one run to the next.
    std::string targetBytes, selectionBytes;
    std::vector<Offer> offered;
    {
      SaleWorld w;
      w.t.clock().set(at(30, 22, 30, 0));
      w.openRoom();
      w.t.step();  // no end saved: the first tick starts the period at 22:30:00
      w.t.clock().set(at(30, 23, 30, 0));
      // The clock was moved by hand with no frames run, so the countdown has to be set to match:
      // 22:30:00 plus three hours leaves two at 23:30:00, and here it is given one.
      w.refresh()->setTimeLeft({1, 0, 0});
      offered = w.offers();
      w.leave();
      // Leaving saves the clock plus the time left: 23:30:00 on 30 June and one hour gives
      // 00:30:00 on 1 July, so day and month both roll over.
      EXPECT_EQ(w.target(), (nlohmann::json{{"year", 2026}, {"month", 7}, {"day", 1}, {"hour", 0}, {"min", 30}, {"sec", 0}}));
      targetBytes = *w.t.readSaved(kThingsTimerTargetFile);
      selectionBytes = *w.t.readSaved(kCurrentSaleThingsFile);
    }
    SaleWorld w;
    // The files are copied byte for byte, not saved anew, so the second game must be able to read
    // exactly what the first one wrote.
    ASSERT_TRUE(w.t->files().writeText(kThingsTimerTargetFile, targetBytes));
    ASSERT_TRUE(w.t->files().writeText(kCurrentSaleThingsFile, selectionBytes));
    w.t.clock().set(at(1, 0, 10, 0, 7));
    w.openRoom();
    // From 00:10:00 to the saved 00:30:00. The time away has counted, and the period goes on with
    // its selection.
    EXPECT_EQ(w.shown(), "00:20:00");
    EXPECT_EQ(w.offers(), offered);
  }
}

// Console lines that name the file.
static int consoleLinesNaming(testing_support::TestGame& t, std::string_view file) {
  int n = 0;
  // Adds 1 for a line that has the name anywhere in it; a line naming the file twice still counts
  // once.
  for (const std::string& l : t->console().lines()) n += l.find(file) != std::string::npos;
  return n;
}

TEST(SalePanel, DamagedFiles) {
  // Four sound slots, one per tier, that differ from the first selection. The second is marked
  // sold, which is valid and must not cause a rejection.
  const std::string good[4] = {R"({"category":15,"attachmentIndex":14,"sellStatus":false,"price_type":0})",
                               R"({"category":8,"attachmentIndex":4,"sellStatus":true,"price_type":1})",
                               R"({"category":13,"attachmentIndex":11,"sellStatus":false,"price_type":2})",
                               R"({"category":2,"attachmentIndex":76,"sellStatus":false,"price_type":3})"};
  const std::string empty = R"({"category":-4,"attachmentIndex":-4,"sellStatus":false,"price_type":-1})";
  // Builds the file as text, so a slot can hold a wrong type, a missing member or an extra one.
  auto file = [](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    return R"({"first":)" + a + R"(,"second":)" + b + R"(,"third":)" + c + R"(,"fourth":)" + d + "}";
  };
  struct Case {
    const char* name;
    std::string selection;
    bool kept;
  };
  // One bad slot rejects the whole file; the sound slots beside it are not saved from it. Empty
  // slots are allowed, but not four of them, and an empty slot must have its exact values.
  const Case cases[] = {
      {"sound", file(good[0], good[1], good[2], good[3]), true},
      {"one filled, three empty", file(good[0], empty, empty, empty), true},
      {"unreadable", "{\"first\": {\"categ", false},
      {"not an object", "[1, 2, 3, 4]", false},
      {"a slot missing", R"({"first":)" + good[0] + R"(,"second":)" + good[1] + R"(,"third":)" + good[2] + "}", false},
      {"a member missing", file(good[0], R"({"category":8,"attachmentIndex":4,"price_type":1})", good[2], good[3]), false},
      {"a member too many", file(good[0], good[1], R"({"category":13,"attachmentIndex":11,"sellStatus":false,"price_type":2,"x":1})", good[3]), false},
      {"sellStatus a number", file(good[0], R"({"category":8,"attachmentIndex":4,"sellStatus":1,"price_type":1})", good[2], good[3]), false},
      {"price_type of another tier", file(good[0], good[1], R"({"category":13,"attachmentIndex":11,"sellStatus":false,"price_type":3})", good[3]), false},
      {"price_type out of range", file(good[0], good[1], good[2], R"({"category":2,"attachmentIndex":76,"sellStatus":false,"price_type":7})"), false},
      {"price_type a text", file(good[0], good[1], good[2], R"({"category":2,"attachmentIndex":76,"sellStatus":false,"price_type":"3"})"), false},
      {"a thing not on sale", file(R"({"category":4,"attachmentIndex":1,"sellStatus":false,"price_type":0})", good[1], good[2], good[3]), false},
      {"half empty", file(good[0], good[1], good[2], R"({"category":-4,"attachmentIndex":76,"sellStatus":false,"price_type":-1})"), false},
      {"an empty slot marked bought", file(good[0], good[1], good[2], R"({"category":-4,"attachmentIndex":-4,"sellStatus":true,"price_type":-1})"), false},
      {"a thing twice", file(good[0], good[1], good[2], good[1]), false},
      {"all empty", file(empty, empty, empty, empty), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaleWorld w;
    // The end is an hour ahead and sound, so a new selection here is due to the selection file and
    // not to the period.
    w.saveTarget(at(15, 13, 0, 0));
    w.writeSelection(c.selection);
    w.openRoom();
    if (c.kept) {
      // 14 is the sound file's first thing; the first selection would show 74.
      EXPECT_EQ(std::get<1>(w.offers()[0]), 14);
    } else {
      EXPECT_EQ(w.offers(), kFirstSelection);
      // The rejected file has been replaced on disk by one that parses, so the next opening does
      // not meet the damage again.
      ASSERT_TRUE(parseSaleSelection(*w.t.readSaved(kCurrentSaleThingsFile)));
    }
    // A rejected selection does not restart the period: the hour still to go from 12:00:00 to
    // 13:00:00 is kept in each case.
    EXPECT_EQ(w.shown(), "01:00:00");
  }
  // A selection that cannot be read at all (a folder in its place) is reported and moved aside,
  // and the new one is saved in its place.
  {
    SCOPED_TRACE("a folder in place of the selection");
    SaleWorld w;
    w.saveTarget(at(15, 13, 0, 0));
    const std::string selection(kCurrentSaleThingsFile);
    // Writing a file below that path makes the path itself a folder, which then cannot be read as
    // text or overwritten.
    ASSERT_TRUE(w.t->files().writeText(selection + "/inside", "x"));
    w.openRoom();
    EXPECT_EQ(w.offers(), kFirstSelection);
    EXPECT_EQ(consoleLinesNaming(w.t, selection), 1);
    // The folder is moved whole, with its contents, and that frees the name for the new selection.
    EXPECT_EQ(w.t.readSaved(selection + ".bad/inside"), std::optional<std::string>("x"));
    ASSERT_TRUE(parseSaleSelection(*w.t.readSaved(kCurrentSaleThingsFile)));
  }
  // A target map with a key missing or a non-integer holds no end: the period is over. It is
  // reported once and kept aside.
  for (const nlohmann::json& bad : {nlohmann::json{{"year", 2026}, {"month", 6}, {"day", 15}, {"hour", 13}, {"min", 0}},
                                    nlohmann::json{{"year", 2026}, {"month", 6}, {"day", 15}, {"hour", 13.5}, {"min", 0}, {"sec", 0}},
                                    nlohmann::json{{"year", 2026}, {"month", 2}, {"day", 30}, {"hour", 13}, {"min", 0}, {"sec", 0}}}) {
    SCOPED_TRACE(bad.dump());
    SaleWorld w;
    // The selection is sound in these cases, so its replacement shows that a target without a
    // usable end renews the period. The third map has whole numbers throughout, but 30 February is
    // no date.
    w.writeSelection(file(good[0], good[1], good[2], good[3]));
    ASSERT_TRUE(engine::ProtectedMap::save(w.t->files(), kThingsTimerTargetFile, bad));
    // Taken before the room opens, as the renewal writes a new target under the same name. The
    // copy kept aside must match these bytes exactly.
    const std::optional<std::string> before = w.t.readSaved(kThingsTimerTargetFile);
    w.openRoom();
    EXPECT_EQ(w.offers(), kFirstSelection);
    EXPECT_EQ(w.shown(), "03:00:00");
    EXPECT_EQ(consoleLinesNaming(w.t, kThingsTimerTargetFile), 1);
    EXPECT_EQ(w.t.readSaved(std::string(kThingsTimerTargetFile) + ".bad"), before);
  }
}

// Over the dress-up screen the shop closes without a room change: the panel saves the period's
// end as it goes, with the end's own date.
TEST(SalePanel, TheOverlaySavesTheEndAsItCloses) {
  OverlayWorld w;
  w.t.clock().set(at(30, 23, 0, 0));
  w.openOverlay();
  ASSERT_NE(w.salePanel(), nullptr);
  // 23:00:00 on 30 June plus 1:30:00 ends at 00:30:00 on 1 July, so a save that used the current
  // date would be caught by the month and day below.
  w.salePanel()->refreshButton()->setTimeLeft({1, 30, 0});
  // Read before the close, since the saved end is worked out from the clock at that moment.
  const double now = w.t.clock().now();
  // Runs the back button's action directly, with no tap and no frames in between, so the clock and
  // the countdown stay as they were set.
  w.t->first<obj_shopBtnBack>()->event_user(oButtonParrent::kActionEvent);
  EXPECT_EQ(w.salePanel(), nullptr);
  // The counts cannot be negative, so a sum of 0 means that none of the three parts outlived the
  // panel.
  EXPECT_EQ(w.t->count<obj_shopUpdateBtn>() + w.t->count<obj_shopUpdateBg>() + w.t->count<obj_shop_sale_label>(), 0u);
  const auto saved = engine::ProtectedMap::load(w.t->files(), kThingsTimerTargetFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, countdown::saleTargetMap(countdown::endAfter(now, {1, 30, 0})));
  EXPECT_EQ((*saved)["month"], 7);
  EXPECT_EQ((*saved)["day"], 1);
}
