// The things bar, its scroller and the thing tiles: which things the bar offers and in which
// order, where the tiles stand and how far the grid scrolls, what a tap on a tile does (the girl
// puts the thing on, the level records it, the counters and badges follow), locked things and
// their reward videos, the icon retry and the tile's pop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/leveltags/oDrpLevelTag.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/palettes/oDrpMainColorBtn.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "dressup/thingsbar/oDrpMainThingScroll.hpp"
#include "engine/platform/ad_mediation.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/assets/asset_manifest.hpp"
#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgNoRewardController.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sprites/sprite_globals.hpp"
#include "frame/utils/scRgbToBgr.hpp"
#include "frame/widgets/oHelp.hpp"
#include "screen_fixture.hpp"
#include "shop/entry/obj_shopGameBtn.hpp"
#include "shop/screen/obj_shopController.hpp"
#include "shop/screen/shop_items.hpp"

namespace {

using screen_test::Screen;
using screen_test::ScreenOptions;
using screen_test::W;

std::vector<oDrpMainThingBtn*> shownTiles(Game& game) {
  std::vector<oDrpMainThingBtn*> out;
  const auto* bar = game.first<oDrpMainThingBar>();
  if (!bar) return out;
  for (int t = 0; t < bar->tilesUsed; ++t)
    out.push_back(game.get<oDrpMainThingBtn>(bar->tiles[static_cast<std::size_t>(t)]));
  return out;
}

oDrpMainThingBtn* tileOf(Game& game, int attachment) {
  for (oDrpMainThingBtn* t : shownTiles(game))
    if (t->thingData.attachmentIndex == attachment) return t;
  return nullptr;
}

// The bar refills where it stands and is laid out again.
void refill(Screen& s) {
  s.t.find<oDrpMainThingBar>()->fnShow();
  s.t.step(3);
}

// A tap on a tile through the bar's scroller.
void tapTile(Screen& s, const oDrpMainThingBtn& tile) {
  s.t.tap(tile.x, tile.y);
  s.t.step(1);
}

// A tap on a swatch, run until its press animation has acted.
void tapSwatch(Screen& s, const oDrpMainColorBtn& swatch) {
  s.t.tap(swatch.x, swatch.y);
  s.t.step(12);
}

std::vector<oDrpMainColorBtn*> shownSwatches(Game& game) {
  std::vector<oDrpMainColorBtn*> out;
  for (engine::InstanceId id : game.first<oDrpMainColorBar>()->swatches) {
    auto* s = game.get<oDrpMainColorBtn>(id);
    if (s && s->visible) out.push_back(s);
  }
  return out;
}

int count(const std::vector<std::string>& v, const std::string& x) {
  return static_cast<int>(std::count(v.begin(), v.end(), x));
}

engine::Colour rgb(int hex) { return static_cast<engine::Colour>(scRgbToBgr(hex)); }

// --- the bar's height ----------------------------------------------------------------------------

TEST(ThingsBar, HeightByDisplayRatio) {
  EXPECT_EQ(oDrpMainThingBar::heightForRatio(1.5f), 224);
  EXPECT_EQ(oDrpMainThingBar::heightForRatio(1.69f), 224);
  EXPECT_EQ(oDrpMainThingBar::heightForRatio(1.7f), 240);
  EXPECT_EQ(oDrpMainThingBar::heightForRatio(1.8f), 240);
  EXPECT_EQ(oDrpMainThingBar::heightForRatio(1.9f), 270);
  EXPECT_EQ(oDrpMainThingBar::heightForRatio(2.2f), 270);
  // A window of exactly 1.7.
  ScreenOptions o;
  o.windowW = 600;
  o.windowH = 1020;
  Screen s(screen_test::levelAsking({W::top}), o);
  const auto* bar = s.t.find<oDrpMainThingBar>();
  EXPECT_FLOAT_EQ(s.t.g().currentDisplayRatio, 1.7f);
  EXPECT_EQ(bar->barHeight, 240);
  EXPECT_FLOAT_EQ(bar->bottomBorder, s.t.g().view_y + s.t.g().display_h);
}

// --- what is offered -------------------------------------------------------------------------------

TEST(ThingsBar, OffersThingsByLockKindPurchaseAndCollection) {
  struct Case {
    const char* name;
    W category;
    std::vector<int> bought;    // coin things bought
    std::vector<int> received;  // collectibles received
    std::vector<int> want;      // attachment ids, in the bar's order
  };
  const Case cases[] = {
      // Top: free 15 3 4 84 88, video 7 8 53, collectibles 90 9 58(video) 93 10 22 1(video) 2,
      // coins 86 87 54 83, always open 89.
      {"nothing bought or received", W::top, {}, {}, {15, 3, 4, 84, 88, 7, 8, 53, 89}},
      {"a coin thing bought", W::top, {54}, {}, {15, 3, 4, 84, 88, 7, 8, 53, 54, 89}},
      {"collectibles received take their lock group, in catalogue order", W::top, {}, {2, 58, 9},
       {15, 3, 4, 84, 88, 9, 2, 7, 8, 53, 58, 89}},
      {"everything", W::top, {86, 87, 54, 83}, {90, 9, 58, 93, 10, 22, 1, 2},
       {15, 3, 4, 84, 88, 90, 9, 93, 10, 22, 2, 7, 8, 53, 58, 1, 86, 87, 54, 83, 89}},
      {"a purchase of another category does not count", W::bottom, {86}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenOptions o;
    o.likes = true;
    Screen s(screen_test::levelAsking({c.category}), o);
    nlohmann::json bought = nlohmann::json::object();
    for (int a : c.bought) bought[shopItemKey(0, a)] = 1;
    ASSERT_TRUE(saveMapFile(s.game(), kShopItemsFile, bought));
    auto* likes = s.t.find<oLikesThingsController>();
    likes->receivedCollectibles[std::to_string(static_cast<int>(c.category))] = c.received;
    refill(s);
    std::vector<int> got;
    for (const oDrpMainThingBtn* t : shownTiles(s.game())) got.push_back(t->thingData.attachmentIndex);
    if (c.category == W::top) {
      EXPECT_EQ(got, c.want);
    } else {
      // Bottom offers none of the coin things, whatever was bought in the tops.
      for (const oDrpMainThingBtn* t : shownTiles(s.game()))
        EXPECT_NE(t->thingData.lockType, LockKind::coins);
    }
    // Each tile knows its place in the bar's whole ordered list (before the filter).
    const std::vector<oDrpMainThingBtn*> tiles = shownTiles(s.game());
    for (std::size_t i = 1; i < tiles.size(); ++i) EXPECT_LT(tiles[i - 1]->index, tiles[i]->index);
  }
}

TEST(ThingsBar, VideoThingsLockWhileAdsAreOn) {
  for (int ad : {1, 0}) {
    SCOPED_TRACE(ad);
    Screen s(screen_test::levelAsking({W::top}));
    s.t.g().ad = ad;
    refill(s);
    for (const oDrpMainThingBtn* t : shownTiles(s.game()))
      EXPECT_EQ(t->locked, ad == 1 && t->thingData.lockType == LockKind::video)
          << t->thingData.attachmentIndex;
  }
}

// --- layout and scrolling ------------------------------------------------------------------------

// A bar that offers n plain tops, whatever the category: the grids of 3, 20 and 40 things.
class ManyThingsBar : public oDrpMainThingBar {
 public:
  explicit ManyThingsBar(int n) : n_(n) {}
  std::vector<stThing> offeredThings(int) override {
    const std::vector<stThing> tops = scDressupGetThings(W::top);
    std::vector<stThing> out;
    for (int i = 0; i < n_; ++i) out.push_back(tops[static_cast<std::size_t>(i) % 5]);
    return out;
  }

 private:
  int n_;
};

struct GridWorld {
  explicit GridWorld(int n) {
    t->addRoom({"rm_grid_test", 575, 1024, nullptr});
    t->setWindowSize(575, 1024);
    t.startAt("rm_grid_test");
    setup_view(t.game());
    t->create<obj_mtPool>(0, 0, 0);
    walk = &t->create<oDrpMainThingsController>(0, 0, 0);
    walk->alarm[0] = -1;  // no screen around the bar
    walk->currentCategory = W::top;
    bar = &t->create<ManyThingsBar>(287.5f, 0, -60, n);
    bar->fnShow();
    t.step(4);
  }
  oDrpMainThingScroll* scroller() { return t->get<oDrpMainThingScroll>(bar->scroller); }
  oDrpMainThingBtn* tile(int i) { return t->get<oDrpMainThingBtn>(bar->tiles[static_cast<std::size_t>(i)]); }

  testing_support::TestGame t;
  oDrpMainThingsController* walk = nullptr;
  ManyThingsBar* bar = nullptr;
};

TEST(ThingsBar, TilePositionsAndScrollLimits) {
  // 575 x 1024: bar 240 high from 784 to 1024, five columns from x 60.5, row 0 at y 842; the
  // tile is 104 high. The upper line is row 0's rest, the lower one 1024 - 240 + 187.2 (where the
  // last tile ends 0.8 above the bar's bottom edge).
  constexpr float kUpper = 842, kLower = 971.2f;
  struct Case {
    int things;
    int rowNumber;
    bool scrolls;
    float lastX, lastY;
  };
  const Case cases[] = {
      {3, 2, false, 384.5f, 842},
      {20, 5, true, 60.5f, 842 + 4 * 108},
      {40, 9, true, 60.5f, 842 + 8 * 108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.things);
    GridWorld w(c.things);
    oDrpMainThingBar& bar = *w.bar;
    EXPECT_EQ(bar.barHeight, 240);
    EXPECT_EQ(bar.columnCount, 5);
    EXPECT_FLOAT_EQ(bar.firstElementX, 60.5f);
    EXPECT_FLOAT_EQ(bar.firstElementY, 842);
    EXPECT_EQ(bar.rowNumber, c.rowNumber);
    // A refill reuses the tiles it has.
    const std::vector<engine::InstanceId> made = bar.tiles;
    bar.fnShow();
    w.t.step(4);
    EXPECT_EQ(bar.tiles, made);
    const auto* shop = w.t->get<obj_shopGameBtn>(bar.shopBtn);
    ASSERT_TRUE(shop);
    EXPECT_FLOAT_EQ(shop->x, 60.5f);
    EXPECT_FLOAT_EQ(shop->y, 842);
    // Tile 0 in column 1 of row 0, tile 4 in column 0 of row 1.
    EXPECT_FLOAT_EQ(w.tile(0)->x, 168.5f);
    EXPECT_FLOAT_EQ(w.tile(0)->y, 842);
    EXPECT_FLOAT_EQ(w.tile(c.things - 1)->x, c.lastX);
    EXPECT_FLOAT_EQ(w.tile(c.things - 1)->y, c.lastY);
    if (c.things > 4) {
      EXPECT_FLOAT_EQ(w.tile(4)->x, 60.5f);
      EXPECT_FLOAT_EQ(w.tile(4)->y, 950);
    }
    // Only tiles with their centre inside the bar take touches.
    w.t.step(1);
    for (int i = 0; i < c.things; ++i)
      EXPECT_EQ(w.tile(i)->mt_enable, w.tile(i)->y < 1024) << i;
    oDrpMainThingScroll* s = w.scroller();
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->upperLine(), kUpper);
    EXPECT_FLOAT_EQ(s->lowerLine(), kLower);
    EXPECT_FLOAT_EQ(s->runnerHeight(), 240.0f * 2 / c.rowNumber);

    // A slow drag up from the grid's rest moves it, though its first row rests on the upper
    // line: a drag towards the inside is never stopped.
    const float x = 500, shopY0 = shop->y;
    w.t.drag(x, 1000, x, 970, 15);
    w.t.step(10);
    if (c.scrolls) {
      EXPECT_LT(w.tile(0)->y, 842 - 20);
    }
    // Drag the grid up as far as it goes, then let any fling run out.
    for (int k = 0; k < 6; ++k) w.t.drag(x, 1000, x, 800, 20);
    w.t.step(60);
    const float last = w.tile(c.things - 1)->y;
    if (!c.scrolls) {
      EXPECT_FLOAT_EQ(w.tile(0)->y, 842) << "a grid of one row stays";
      EXPECT_FLOAT_EQ(s->runnerOffset, 2);
      continue;
    }
    EXPECT_LE(last, kLower + 0.01f);
    EXPECT_GT(last, kLower - 12) << "stopped at the lower line, a fling step past it at most";
    EXPECT_FLOAT_EQ(shop->y - shopY0, w.tile(0)->y - 842) << "the shop tile moves with the grid";
    EXPECT_NEAR(s->runnerOffset, 240 - s->runnerHeight() - 2, 0.01f) << "runner at the bottom";
    // A row that has come into the bar takes touches, one that left it does not.
    w.t.step(1);
    EXPECT_TRUE(w.tile(c.things - 1)->mt_enable);
    EXPECT_FALSE(w.tile(0)->mt_enable);

    // And back down: the first tile stops at the upper line, its rest.
    for (int k = 0; k < 12; ++k) w.t.drag(x, 800, x, 1000, 20);
    w.t.step(60);
    EXPECT_GE(w.tile(0)->y, kUpper - 0.01f);
    EXPECT_LT(w.tile(0)->y, kUpper + 12);
    EXPECT_NEAR(s->runnerOffset, 2, 0.01f) << "runner at the top";
  }
}

TEST(ThingsBar, ShortTouchesTapLongOnesScroll) {
  GridWorld w(20);
  int taps = 0;
  // The walk controller stands alone here; the tile's choice shows in its frontier count.
  oDrpMainThingBtn* tile = w.tile(2);
  // A touch that moves 10 or more chooses nothing; one that moves less chooses.
  w.t.drag(tile->x, tile->y, tile->x, tile->y - 12, 3);
  w.t.step(2);
  EXPECT_EQ(w.walk->completeCategoriesNumber, taps);
  w.t.drag(tile->x, tile->y, tile->x, tile->y - 6, 3);
  w.t.step(2);
  EXPECT_EQ(w.walk->completeCategoriesNumber, ++taps);
  EXPECT_TRUE(tile->active);
}

TEST(ThingsBar, AReleaseOverTheShopTileOpensTheShop) {
  struct Case {
    const char* name;
    float drift;  // how far the finger moved up or down
    bool opens;
  };
  const Case cases[] = {{"pressed on a tile, released over the shop tile", 4, true},
                        {"moved 10", 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s(screen_test::levelAsking({W::top}));
    const auto* bar = s.t.find<oDrpMainThingBar>();
    const auto* shop = s.game().get<obj_shopGameBtn>(bar->shopBtn);
    oDrpMainThingBtn* tile = shownTiles(s.game())[2];
    s.t.touchDown(tile->x, tile->y);
    s.t.step(1);
    s.t.touchMove(shop->x, shop->y + c.drift);
    s.t.step(1);
    s.t.touchUp();
    s.t.step(3);
    EXPECT_EQ(s.t.find<obj_shopController>() != nullptr, c.opens);
    EXPECT_EQ(s.data->checkedDressup["top"], kNone) << "the pressed tile is not chosen";
  }
}

TEST(ThingsBar, TheTutorialHandSweepsTheFirstRowAndComesBack) {
  ScreenOptions o;
  o.tutor = true;
  Screen s(screen_test::levelAsking({W::top, W::lip}), o);
  auto* bar = s.t.find<oDrpMainThingBar>();
  const float right = s.t.g().view_x + s.t.g().display_w - 80;
  // The refill armed the hint with the clothes delay.
  bar->fnShowHelp(10);
  s.t.step(11);
  const oHelp* hand = s.game().get<oHelp>(bar->objHelp);
  ASSERT_TRUE(hand);
  EXPECT_FALSE(hand->pulsate);
  EXPECT_FLOAT_EQ(hand->x, bar->firstElementX);
  EXPECT_FLOAT_EQ(hand->y, bar->firstElementY);
  s.t.step(30);  // half a second, then 15 a frame to 80 short of the right edge
  ASSERT_TRUE(s.t.stepUntil([&] { return hand->x >= right; }, 60));
  EXPECT_LT(hand->x, right + 15);
  // Half a second later the cycle starts again with the category's delay.
  s.t.step(31);
  EXPECT_EQ(bar->helpDelay, 300);
  EXPECT_FALSE(s.game().exists(bar->objHelp));
  // A choice stops it.
  tapTile(s, *shownTiles(s.game()).front());
  EXPECT_EQ(bar->helpDelay, -1);
  EXPECT_EQ(bar->alarm[oDrpMainThingBar::kHintAlarm], -1);
}

TEST(ThingsBar, SlidesOutAndInWithItsTiles) {
  Screen s(screen_test::levelAsking({W::top, W::lip}));
  auto* bar = s.t.find<oDrpMainThingBar>();
  const float top = bar->topBorder, viewBottom = s.t.g().view_y + s.t.g().display_h;
  oDrpMainThingBtn* tile = shownTiles(s.game()).front();
  const float tileY = tile->y;
  bar->fnHide();
  s.t.step(1);
  EXPECT_FALSE(s.game().exists(bar->scroller));
  ASSERT_TRUE(s.t.stepUntil([&] { return !bar->slidingOut(); }, 60));
  EXPECT_GE(bar->topBorder, viewBottom);
  EXPECT_FLOAT_EQ(tile->y - tileY, bar->topBorder - top) << "the tiles go with the bar";
  bar->fnShow();
  ASSERT_TRUE(s.t.stepUntil([&] { return s.game().exists(bar->scroller); }, 60));
  EXPECT_FLOAT_EQ(bar->topBorder, top);
  EXPECT_FLOAT_EQ(tile->y, tileY);
}

// --- the tap --------------------------------------------------------------------------------------

TEST(ThingTile, TapPutsTheThingOnAndRecordsIt) {
  LevelRecord level = screen_test::levelAsking({W::top, W::lip, W::earring});
  level.tags = {StyleTag::vibrant, StyleTag::cute, StyleTag::classic};
  ScreenOptions o;
  o.likes = true;
  Screen s(level, o);
  auto* likes = s.t.find<oLikesThingsController>();
  likes->lastOpenThing2 = NewThingCode(0, 3);
  likes->lastOpenThingSp1 = NewThingCode(0, 84);
  refill(s);
  // The "new" badge: a prize thing and a shop gift.
  for (const oDrpMainThingBtn* t : shownTiles(s.game()))
    EXPECT_EQ(t->newThing, t->thingData.attachmentIndex == 3 || t->thingData.attachmentIndex == 84);

  oDrpMainThingBtn* red = tileOf(s.game(), 15);  // free, #EC2A2A, vibrant cute funny
  ASSERT_TRUE(red);
  tapTile(s, *red);
  engine::SkeletonInstance& sk = s.girl->skeleton();
  EXPECT_EQ(s.data->checkedDressup["top"], 15);
  EXPECT_EQ(s.data->receivedLikes["top"], 5);
  EXPECT_EQ(s.data->lockType["top"], "free");
  EXPECT_EQ(s.data->checkedTags["top"], red->thingData.tags);
  EXPECT_EQ(girl_test::shown(s.game(), sk, "clothes/body"), "clothes/body_15");
  EXPECT_EQ(sk.slotColour("clothes/body"), rgb(0xEC2A2A)) << "worn in its own colour";
  EXPECT_EQ(s.data->checkedDressup["topColor"], kNone);
  EXPECT_TRUE(red->active);
  EXPECT_TRUE(red->showTags);
  EXPECT_EQ(s.walk->completeCategoriesNumber, 1);
  EXPECT_TRUE(s.next->visible) << "the arrow state follows the choice";
  EXPECT_EQ(count(s.visitEvents(), "4_top_choose"), 1);
  std::map<std::string, int> counts;
  s.game().forEach<oDrpLevelTag>([&](oDrpLevelTag& c) { counts[c.tagName] = c.count(); });
  EXPECT_EQ(counts, (std::map<std::string, int>{{"vibrant", 1}, {"cute", 1}, {"classic", 0}}));
  // Every other tile lost its frame.
  for (const oDrpMainThingBtn* t : shownTiles(s.game())) EXPECT_EQ(t->active, t == red);

  // The colour bar came up with the top palette, the thing's own colour framed; a blue swatch.
  s.t.step(30);
  auto swatches = shownSwatches(s.game());
  ASSERT_EQ(swatches.size(), 8u);
  EXPECT_TRUE(swatches[2]->active);
  tapSwatch(s, *swatches[5]);  // #139FF6
  EXPECT_EQ(sk.slotColour("clothes/body"), rgb(0x139FF6));
  EXPECT_EQ(s.data->checkedDressup["topColor"], static_cast<int>(rgb(0x139FF6)));

  // Tapping the worn top again puts it on anew: its own colour back, the choice counted again,
  // the frontier where it was, the counters unchanged.
  tapTile(s, *red);
  EXPECT_EQ(sk.slotColour("clothes/body"), rgb(0xEC2A2A));
  EXPECT_EQ(s.data->checkedDressup["topColor"], kNone);
  EXPECT_EQ(s.walk->completeCategoriesNumber, 1);
  EXPECT_EQ(count(s.visitEvents(), "4_top_choose"), 2);
  s.game().forEach<oDrpLevelTag>([&](oDrpLevelTag& c) { EXPECT_EQ(c.count(), counts[c.tagName]); });

  // Another top: its own tags replace the first's.
  oDrpMainThingBtn* classic = tileOf(s.game(), 84);  // #393B43, classic elegant cool
  tapTile(s, *classic);
  s.game().forEach<oDrpLevelTag>([&](oDrpLevelTag& c) { counts[c.tagName] = c.count(); });
  EXPECT_EQ(counts, (std::map<std::string, int>{{"vibrant", 0}, {"cute", 0}, {"classic", 1}}));
  EXPECT_EQ(s.data->checkedDressup["top"], 84);

  // The tag strip of the chosen tile fades in, holds 90 frames and fades out.
  ASSERT_TRUE(s.t.stepUntil([&] { return classic->tagAlpha >= 1; }, 20));
  s.t.step(89);
  EXPECT_FLOAT_EQ(classic->tagAlpha, 1);
  ASSERT_TRUE(s.t.stepUntil([&] { return !classic->showTags; }, 20));
  EXPECT_FLOAT_EQ(classic->tagAlpha, 0);
}

TEST(ThingTile, MakeUpKeepsTheVisitColourAccessoriesHaveNone) {
  Screen s(screen_test::levelAsking({W::lip, W::earring}));
  s.data->level->startDressup.colours["lipColor"] = static_cast<int>(rgb(0xFF3636));
  const std::vector<oDrpMainThingBtn*> lips = shownTiles(s.game());
  ASSERT_GE(lips.size(), 2u);
  engine::SkeletonInstance& sk = s.girl->skeleton();
  tapTile(s, *lips[0]);
  EXPECT_EQ(sk.slotColour("mk_lip_top"), rgb(0xFF3636)) << "the level's start colour";
  s.t.step(30);
  auto swatches = shownSwatches(s.game());
  ASSERT_EQ(swatches.size(), 16u);
  EXPECT_TRUE(swatches[6]->active);
  tapSwatch(s, *swatches[8]);  // #5D82C8
  tapTile(s, *lips[1]);
  EXPECT_EQ(sk.slotColour("mk_lip_top"), rgb(0x5D82C8)) << "another lipstick keeps the colour";
  EXPECT_EQ(s.data->checkedDressup["lipColor"], static_cast<int>(rgb(0x5D82C8)));

  // Accessories: no colour entry, no tint, no colour bar.
  s.walk->completeCategoriesNumber = 1;
  s.walk->currentCategoryIndex = 1;
  s.walk->event_user(oDrpMainThingsController::kCategoryChangedEvent);
  girl_test::endAnimation(s.t, *s.girl);
  ASSERT_TRUE(s.t.stepUntil([&] { return s.game().exists(s.t.find<oDrpMainThingBar>()->scroller); }, 60));
  oDrpMainThingBtn* earring = shownTiles(s.game()).front();
  tapTile(s, *earring);
  EXPECT_EQ(s.data->checkedDressup["earring"], earring->thingData.attachmentIndex);
  EXPECT_EQ(s.data->checkedDressup.count("earringColor"), 0u);
  EXPECT_EQ(sk.slotColour("earring_left"), engine::c_white);
  EXPECT_EQ(count(s.visitEvents(), "9_earring_choose"), 1);
  s.t.step(30);
  EXPECT_TRUE(shownSwatches(s.game()).empty());
}

TEST(ThingTile, ATileShowingTheChosenThingIsFramedAndRaisesTheColourBar) {
  Screen s(screen_test::levelAsking({W::top, W::bottom}));
  tapTile(s, *tileOf(s.game(), 4));
  refill(s);
  for (const oDrpMainThingBtn* t : shownTiles(s.game()))
    EXPECT_EQ(t->active, t->thingData.attachmentIndex == 4);
  s.t.step(30);
  EXPECT_TRUE(s.t.find<oDrpMainColorBar>()->onScreen);
}

TEST(ThingTile, TapsDuringTheFadeIntoPhotoModeDoNothing) {
  Screen s(screen_test::levelAsking({W::top}));
  s.screen->goToPhoto = true;
  oDrpMainThingBtn* tile = shownTiles(s.game()).front();
  tile->event_user(oDrpMainThingBtn::kChooseEvent);
  EXPECT_FALSE(tile->active);
  EXPECT_EQ(s.data->checkedDressup["top"], kNone);
}

// --- locked things ------------------------------------------------------------------------------

ScreenOptions withLikes() {
  ScreenOptions o;
  o.likes = true;
  return o;
}

struct AdsScreen : Screen {
  explicit AdsScreen(engine::SimulatedAdScript script = {})
      : Screen(screen_test::levelAsking({W::top, W::bottom}), withLikes()) {
    script.reportDelay = 1;
    script.showFrames = 5;
    auto sim = std::make_unique<engine::SimulatedAdMediation>(script);
    ext = sim.get();
    t->setAdMediation(std::move(sim));
    ads = &t->create<mediationIronSource>(0, 0, mediationIronSource::kDepth);
    t.step(1);
  }
};

TEST(ThingTile, AVideoThingIsUnlockedByItsRewardForTheVisit) {
  AdsScreen s;
  oDrpMainThingBtn* video = tileOf(s.game(), 7);  // a video top
  ASSERT_TRUE(video && video->locked);
  tapTile(s, *video);
  EXPECT_TRUE(video->active) << "the frame moves to it";
  EXPECT_EQ(s.data->checkedDressup["top"], kNone) << "not worn before the reward";
  EXPECT_TRUE(video->callReward);
  ASSERT_TRUE(s.t.stepUntil([&] { return s.data->checkedDressup["top"] == 7; }, 120));
  EXPECT_FALSE(video->locked);
  EXPECT_FALSE(video->callReward);
  EXPECT_EQ(s.data->lockType["top"], "ads");
  EXPECT_EQ(s.data->receivedLikes["top"], 16);
  EXPECT_EQ(s.walk->revardThingsOpen["top"], std::vector<int>{7});
  // Still open after a refill (leaving the category and coming back).
  refill(s);
  EXPECT_FALSE(tileOf(s.game(), 7)->locked);
  EXPECT_TRUE(tileOf(s.game(), 8)->locked);
}

TEST(ThingTile, LockedTapsWithoutNetworkOrWithoutAReward) {
  {
    AdsScreen s;
    s.t->profile().network = false;
    oDrpMainThingBtn* video = tileOf(s.game(), 8);
    tapTile(s, *video);
    EXPECT_TRUE(s.t.find<oDlgNoInetController>());
    EXPECT_FALSE(video->callReward);
    EXPECT_TRUE(video->locked);
  }
  {
    engine::SimulatedAdScript script;
    script.videoEnd = {"close"};
    AdsScreen s(script);
    oDrpMainThingBtn* video = tileOf(s.game(), 8);
    tapTile(s, *video);
    s.t.step(60);
    EXPECT_FALSE(video->callReward);
    EXPECT_TRUE(video->locked);
    EXPECT_EQ(s.data->checkedDressup["top"], kNone);
  }
}

TEST(ThingTile, ATileHandedAnotherThingForgetsTheRewardItWaitedFor) {
  // The video reports its close before its reward; meanwhile the tile shows another thing.
  engine::SimulatedAdScript script;
  script.videoEnd = {"close", "congrat"};
  script.reportDelay = 1;
  AdsScreen s(script);
  oDrpMainThingBtn* video = tileOf(s.game(), 7);
  tapTile(s, *video);
  ASSERT_TRUE(video->callReward);
  // Another category fills the same tile before the reward comes.
  s.walk->completeCategoriesNumber = 1;
  s.walk->currentCategoryIndex = 1;
  s.walk->event_user(oDrpMainThingsController::kCategoryChangedEvent);
  s.t.step(3);
  ASSERT_NE(video->thingData.category, W::top);
  s.t.step(60);
  EXPECT_EQ(s.data->checkedDressup["top"], kNone);
  EXPECT_EQ(s.data->checkedDressup["bottom"], kNone) << "the new thing is not unlocked";
  EXPECT_TRUE(s.walk->revardThingsOpen["bottom"].empty());
  EXPECT_TRUE(s.walk->revardThingsOpen["top"].empty());
}

// With no video ready, a tap on a video thing plays a loaded interstitial in its place. Whether
// one is loaded is the status of the load report itself (any true status, not only 1); a show
// report fails the interstitial only with status 0, so another success code, or none, leaves it
// up and asks for no new load while it runs.
TEST(ThingTile, TheInterstitialsStatusesAsAVideoThingSeesThem) {
  struct Case {
    const char* name;
    std::optional<int> load, show;  // the statuses the extension reports (nullopt: none)
    bool inPlace;                   // the tap plays the interstitial in the video's place
  };
  const Case cases[] = {
      {"load 1, show 1", 1, 1, true},
      {"load 2, show 2", 2, 2, true},
      {"load 1, show without a status", 1, std::nullopt, true},
      {"load without a status", std::nullopt, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SimulatedAdScript script;
    script.videoReady = false;
    script.interLoadStatus = c.load;
    script.interShowStatus = c.show;
    AdsScreen s(script);
    s.ext->script().showFrames = 5 * engine::kRoomSpeed;
    const auto loads = [&] {
      const auto& calls = s.ext->calls();
      return std::count(calls.begin(), calls.end(), "loadInterstitial");
    };
    // The service asks for its first interstitial 30 s after it is made.
    ASSERT_TRUE(s.t.stepUntil([&] { return loads() == 1; }, 31 * engine::kRoomSpeed));
    s.t.step(3);
    oDrpMainThingBtn* video = tileOf(s.game(), 7);
    ASSERT_TRUE(video && video->locked);
    tapTile(s, *video);
    if (!c.inPlace) {
      EXPECT_FALSE(s.t->exists<oInterBackgroundAnimation>());
      EXPECT_TRUE(s.t->exists<oDlgNoRewardController>());
      EXPECT_FALSE(video->callReward);
      EXPECT_TRUE(s.t.stepUntil([&] { return loads() == 2; }, 16 * engine::kRoomSpeed))
          << "the load is tried again";
      continue;
    }
    EXPECT_FALSE(s.t->exists<oDlgNoRewardController>());
    EXPECT_TRUE(video->callReward);
    if (!s.t->exists<oInterBackgroundAnimation>()) {
      ADD_FAILURE() << "no interstitial in the video's place";
      continue;
    }
    // Shown (once the curtain has opened) and up until its close report.
    const auto cardUp = [&] {
      const auto views = s.ext->views();
      return std::any_of(views.begin(), views.end(), [](const engine::AdMediation::View& v) {
        return v.kind == engine::AdMediation::View::Kind::Interstitial;
      });
    };
    EXPECT_TRUE(s.t.stepUntil(cardUp, 60));
    std::ptrdiff_t loadsWhileUp = 0;
    for (; cardUp(); s.t.step()) loadsWhileUp = loads() - 1;
    EXPECT_EQ(loadsWhileUp, 0) << "no new load while the interstitial is up";
    EXPECT_TRUE(s.t.stepUntil([&] { return s.data->checkedDressup["top"] == 7; }, 120))
        << "its close pays the video's reward";
    EXPECT_FALSE(video->locked);
  }
}

// --- pictures ------------------------------------------------------------------------------------

TEST(ThingTile, AMissingIconIsAskedForAgainEvery15Frames) {
  Screen s(screen_test::levelAsking({W::top}));
  oDrpMainThingBtn* tile = shownTiles(s.game()).front();
  const std::string cache = "spP" + tile->thingData.name + "/" + std::to_string(tile->thingData.attachmentIndex);
  // The picture could not be loaded: the loader holds its placeholder under the cache name.
  auto& cacheMap = s.t.g().spriteCache;
  const engine::SpriteId real = cacheMap[cache];
  cacheMap[cache] = sprGear(s.game());
  refill(s);
  EXPECT_EQ(tile->spPainted, sprGear(s.game()));
  // The picture arrives; the tile picks it up at its next request, within 15 frames.
  cacheMap[cache] = real;
  int frames = 0;
  while (tile->spPainted != real && frames < 30) {
    s.t.step(1);
    ++frames;
  }
  EXPECT_EQ(tile->spPainted, real);
  EXPECT_LE(frames, 15);
  EXPECT_EQ(tile->alarm[oDrpMainThingBtn::kPaintedRetryAlarm], -1) << "no more requests";
  // A thing without an unpainted picture file has the empty sprite there.
  for (const oDrpMainThingBtn* t : shownTiles(s.game())) {
    const bool file = s.game().files().existsInPackage(
        assets::thingIconPath(t->thingData.name, t->thingData.attachmentIndex, true));
    EXPECT_EQ(t->spUnpainted == sprEmpty1px(s.game()), !file) << t->thingData.attachmentIndex;
  }
}

TEST(ThingTile, PopsTheNewLookInOverTheOld) {
  Screen s(screen_test::levelAsking({W::top}));
  oDrpMainThingBtn* tile = shownTiles(s.game()).front();
  s.t.step(20);
  ASSERT_FLOAT_EQ(tile->show_in, 1);
  refill(s);  // the refresh ran one frame after the refill, and two draws since
  // After the refresh: show_in = -r + 0.1 per draw, show_out = 1 + r - 0.1 per draw.
  const float r = -(tile->show_in - 0.2f);
  ASSERT_GE(r, -0.001f);
  ASSERT_LE(r, 0.501f);
  EXPECT_NEAR(tile->show_out, 1 + r - 0.2f, 1e-4f);
  EXPECT_TRUE(tile->previousLook);
  std::vector<float> ins, outs;
  for (int f = 0; f < 20; ++f) {
    ins.push_back(tile->show_in);
    outs.push_back(tile->show_out);
    s.t.step(1);
  }
  // The new look grows in 0.1 a frame up to 1, the old one falls 0.1 a frame and is dropped.
  for (std::size_t i = 1; i < ins.size(); ++i) {
    EXPECT_NEAR(ins[i], std::min(1.0f, ins[i - 1] + 0.1f), 1e-4f);
    if (outs[i - 1] > 0.1f + 1e-4f) {
      EXPECT_NEAR(outs[i], outs[i - 1] - 0.1f, 1e-4f);
    }
  }
  EXPECT_FLOAT_EQ(tile->show_in, 1);
  EXPECT_FLOAT_EQ(tile->show_out, -1);
  EXPECT_FALSE(tile->previousLook);
  // The curve pops past the tile's scale and settles on it.
  EXPECT_FLOAT_EQ(thingTilePopCurve(0), 0);
  EXPECT_FLOAT_EQ(thingTilePopCurve(1), 0.8f);
  float peak = 0;
  for (float t = 0; t <= 1; t += 0.05f) peak = std::max(peak, thingTilePopCurve(t));
  EXPECT_GT(peak, 0.8f);
  EXPECT_LT(peak, 0.95f);
}

}  // namespace
