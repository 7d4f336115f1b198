// The shop's gift of collectibles: the choice where the collection has the most gaps, the
// delivery saved before the box, the box from its glide to its end, and the box over the
// dress-up screen after the shop overlay has closed.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "levels/collection/oCollectiblesBar.hpp"
#include "levels/menu/oMenuHeartsAnimation.hpp"
#include "levels/prize/oDrpPrizeDecorCircle.hpp"
#include "levels/prize/oDrpPrizeDecorLenta.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/widgets/oHelp.hpp"
#include "gift_fixture.hpp"
#include "shop_overlay_fixture.hpp"

using namespace shop_test;
using namespace shop_test::gift;

namespace {

constexpr float kCy = 512;
constexpr int kEmptyCode = -404;

// The n-th collectible of a category counted from its end (1 = the last).
int fromEnd(int category, int n) {
  const std::vector<int> all = collectibles(category);
  return all[all.size() - static_cast<std::size_t>(n)];
}

}  // namespace

TEST(ShopGift, ChoiceTakesTheCategoriesWithTheMostGaps) {
  struct Want {
    int category;
    int attachmentIndex;
  };
  const Want none{kNone, kNone};
  struct Case {
    const char* name;
    std::map<int, int> missing;                           // category -> collectibles missing
    std::function<void(TestGame&)> tweak = nullptr;  // after the collection is set up
    std::vector<Want> slots;
  };
  const Case cases[] = {
      {.name = "top and bottom miss 5 each: top, bottom, then the next best",
       .missing = {{0, 5}, {1, 5}, {4, 4}, {10, 2}, {2, 3}},
       .slots = {{0, fromEnd(0, 5)}, {1, fromEnd(1, 5)}, {4, fromEnd(4, 4)}}},
      {.name = "one category left: one thing, two empty slots",
       .missing = {{10, 2}},
       .slots = {{10, fromEnd(10, 2)}, none, none}},
      {.name = "print, bezel and bracelet are never given",
       .missing = {{12, static_cast<int>(collectibles(12).size())},
                   {14, static_cast<int>(collectibles(14).size())},
                   {17, static_cast<int>(collectibles(17).size())},
                   {13, 1}},
       .slots = {{13, fromEnd(13, 1)}, none, none}},
      {.name = "a tie goes to the earlier category of the order",
       .missing = {{16, 3}, {15, 3}, {11, 3}},
       .slots = {{11, fromEnd(11, 3)}, {15, fromEnd(15, 3)}, {16, fromEnd(16, 3)}}},
      {.name = "the first collectible not received, in catalogue order, whatever the order received",
       .missing = {},
       .tweak =
           [](TestGame& t) {
             // Received from the last to the first, the second one left out.
             std::vector<int> all = collectibles(3);
             const int second = all[1];
             std::reverse(all.begin(), all.end());
             all.erase(std::find(all.begin(), all.end(), second));
             receivedList(t, 3) = all;
           },
       .slots = {{3, collectibles(3)[1]}, none, none}},
      {.name = "keys the store lacks read as no collectibles and an empty list",
       .missing = {{0, 5}},
       .tweak =
           [](TestGame& t) {
             store(t).generalThingNumber.erase("0");    // top: nothing to miss
             store(t).receivedCollectibles.erase("6");  // brow: all missing
           },
       .slots = {{6, collectibles(6)[0]}, none, none}},
      {.name = "nothing left: no slot filled", .missing = {}, .slots = {none, none, none}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w;
    addStore(w.t);
    missingOnly(w.t, c.missing);
    if (c.tweak) c.tweak(w.t);
    auto& manager = w.t->create<obj_shopAdsManager>(0, 0, 0);
    const std::map<std::string, std::vector<int>> before = store(w.t).receivedCollectibles;

    manager.prizeThings = {};
    manager.event_user(obj_shopAdsManager::kChoiceEvent);
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(n);
      const PrizeThing& got = manager.prizeThings.slot(n);
      EXPECT_EQ(got.category, c.slots[n - 1].category);
      EXPECT_EQ(got.attachmentIndex, c.slots[n - 1].attachmentIndex);
      if (got.empty()) continue;
      const auto rows = scDressupGetThings(got.category);
      const auto row = std::find_if(rows.begin(), rows.end(),
                                    [&](const stThing& r) { return r.attachmentIndex == got.attachmentIndex; });
      ASSERT_NE(row, rows.end());
      EXPECT_EQ(got.categoryName, row->name);
      EXPECT_EQ(got.color, row->startThingColor);
      EXPECT_TRUE(w.t->sprites().exists(got.spPrizeThingPainted));
      EXPECT_TRUE(w.t->sprites().exists(got.spPrizeThingUnpainted));
    }
    // The trial leaves nothing behind but the pictures; the store is never touched.
    const bool noneLeft = c.slots[0].category == kNone;
    EXPECT_EQ(manager.check_have_items(), noneLeft);
    EXPECT_FALSE(manager.prizeThings.any());
    EXPECT_EQ(store(w.t).receivedCollectibles, before);
  }
}

TEST(ShopGift, DeliveryAddsTheThingsAndSavesThemBeforeTheBox) {
  ShopWorld w;
  addStore(w.t);
  missingOnly(w.t, {{0, 3}, {4, 1}});
  const int top = fromEnd(0, 3), shoes = fromEnd(4, 1);
  w.openRoom();
  tapGift(w);
  // The things are chosen and saved in the frame of the purchase; the box comes on the next.
  EXPECT_EQ(w.manager()->alarm[obj_shopAdsManager::kDeliveryAlarm], 1);
  EXPECT_EQ(giftBox(w.t), nullptr);
  EXPECT_EQ(w.fileCoins(), 0);
  EXPECT_EQ(receivedList(w.t, 0).back(), top);
  const auto saved = engine::ProtectedMap::load(w.t->files(), kLikesThingsFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["lastOpenThingSp1"], NewThingCode(0, top));
  w.t.step();
  ASSERT_NE(giftBox(w.t), nullptr);
  EXPECT_EQ(receivedList(w.t, 0).back(), top) << "appended at the end of its list";
  EXPECT_EQ(receivedList(w.t, 4).back(), shoes);
  EXPECT_EQ(store(w.t).lastOpenThingSp1, NewThingCode(0, top));
  EXPECT_EQ(store(w.t).lastOpenThingSp2, NewThingCode(4, shoes));
  EXPECT_EQ(store(w.t).lastOpenThingSp3, kEmptyCode);
  const PrizeThings& inBox = giftBox(w.t)->prizeThings;
  EXPECT_EQ(inBox.thing1.attachmentIndex, top);
  EXPECT_EQ(inBox.thing2.attachmentIndex, shoes);
  EXPECT_TRUE(inBox.thing3.empty());

  // A restart: a fresh store reads the file the delivery wrote.
  store(w.t).destroy();
  w.t.step();
  addStore(w.t);
  EXPECT_EQ(receivedList(w.t, 0).back(), top);
  EXPECT_EQ(receivedList(w.t, 4).back(), shoes);
  EXPECT_EQ(store(w.t).lastOpenThingSp2, NewThingCode(4, shoes));
  EXPECT_EQ(store(w.t).lastOpenThingSp3, kEmptyCode);
  EXPECT_TRUE(store(w.t).isNewThing(NewThingCode(0, top)));
}

TEST(ShopGift, LeavingTheShopRoomBeforeTheDeliveryKeepsTheGift) {
  ShopWorld w;
  addStore(w.t);
  missingOnly(w.t, {{8, 2}});
  const int lashesShad = fromEnd(8, 2);
  w.openRoom();
  tapGift(w);
  // A room change before the delivery's timer fires (the back key in the very frame of the
  // purchase): the manager goes with the room, without its destroy event.
  w.manager()->alarm[obj_shopAdsManager::kDeliveryAlarm] = 2;
  w.t->room_goto(w.t->roomId("rm_menu"));
  w.t.step();
  ASSERT_FALSE(w.manager());
  EXPECT_EQ(receivedList(w.t, 8).back(), lashesShad);
  store(w.t).destroy();
  w.t.step();
  addStore(w.t);
  EXPECT_EQ(receivedList(w.t, 8).back(), lashesShad) << "saved";
  EXPECT_EQ(w.fileCoins(), 0);
}

TEST(ShopGift, TheBoxFromItsGlideToItsEnd) {
  struct Case {
    const char* name;
    std::map<int, int> missing;
    std::size_t bars;
    bool soonAfter;
  };
  const Case cases[] = {
      {"three things, collectibles still left: the cooldown after", {{0, 2}, {1, 2}, {2, 2}}, 3, false},
      {"the last collectible: one bar, then \"soon\"", {{7, 1}}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w;
    addStore(w.t);
    missingOnly(w.t, c.missing);
    w.g().showTutor = true;  // still, the shop's box shows no pointing hand
    w.g().helpRepeatDelay = 1;
    w.openRoom();
    buyGift(w);
    obj_shopPrizeBtn& box = *giftBox(w.t);
    // Made 125 left of the centre and moved right by 370 x its scale, it glides the last 4.5
    // units to the centre in its first step and takes presses from then on.
    ASSERT_TRUE(box.path);
    EXPECT_FLOAT_EQ(box.path->points().front().x, kRoomCx - 125 + 129.5f);
    EXPECT_FLOAT_EQ(box.x, kRoomCx);
    EXPECT_FLOAT_EQ(box.y, kCy);
    EXPECT_TRUE(box.mt_enable);
    EXPECT_FLOAT_EQ(box.image_xscale, 0.35f);
    EXPECT_EQ(box.depth(), -100);
    // In front of the whole shop: the veil behind it, then the hearts.
    auto* bg = w.t.find<obj_shopPrizeBg>();
    auto* hearts = w.t.find<oMenuHeartsAnimation>();
    ASSERT_TRUE(bg && hearts);
    EXPECT_EQ(bg->depth(), -97);
    EXPECT_EQ(hearts->depth(), -98);
    EXPECT_FLOAT_EQ(bg->x, kRoomCx);
    EXPECT_FLOAT_EQ(bg->image_xscale, static_cast<float>(w.g().display_w));
    EXPECT_FLOAT_EQ(bg->image_yscale, static_cast<float>(w.g().display_h));
    EXPECT_EQ(w.t.find<oDrpPrizeDecorLenta>()->depth(), -105);
    EXPECT_EQ(w.t.find<oDrpPrizeDecorCircle>()->depth(), -99);

    // Growth to 0.6 in 10 frames; a tap in them falls in the buy button's press lock.
    int grown = 0;
    w.t.touchDown(box.x, box.y);
    while (box.image_xscale < 0.6f && grown < 20) {
      w.t.step();
      w.t.touchUp();
      ++grown;
    }
    EXPECT_EQ(grown, 10);
    EXPECT_FLOAT_EQ(box.image_xscale, 0.6f);
    EXPECT_EQ(box.numberClicks, 0);
    w.t.step(2);
    // A press beside the box goes to the veil, which does nothing with it.
    w.t.tap(30, 900);
    EXPECT_EQ(bg->takenPresses, 1);
    EXPECT_EQ(box.numberClicks, 0);
    EXPECT_TRUE(w.tile(ShopTileType::gift)->isEntityBlocked);

    for (int n = 1; n <= 3; ++n) {
      w.t.tap(box.x, box.y);
      EXPECT_EQ(box.numberClicks, n);
    }
    EXPECT_EQ(box.animation(), "open");
    EXPECT_FALSE(box.mt_enable);
    EXPECT_TRUE(w.playing("fx_present"));
    const engine::Attachment* painted = box.skeleton()->attachment("slot_1");
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->name, "item_11");
    EXPECT_EQ(painted->sprite, box.prizeThings.thing1.spPrizeThingPainted);
    w.t.tap(box.x, box.y);
    EXPECT_EQ(box.numberClicks, 3) << "a fourth tap does nothing";
    EXPECT_FALSE(w.t->exists<oHelp>());

    ASSERT_TRUE(w.t.stepUntil([&] { return box.animation() == "final"; }, 600));
    EXPECT_FALSE(w.t->exists<oCollectiblesBar>());
    w.t.step();
    const std::uint64_t made = w.t->frameCount();
    ASSERT_EQ(w.t->count<oCollectiblesBar>(), c.bars);
    const float offsets[] = {150, 240, 330};
    const int fadeFrom[] = {1, 12, 24};
    std::vector<long> firstSeen(c.bars, -1);
    for (std::size_t k = 0; k < c.bars; ++k) {
      auto* bar = w.t->get<oCollectiblesBar>(box.bar(static_cast<int>(k) + 1));
      ASSERT_TRUE(bar);
      EXPECT_FLOAT_EQ(bar->y, kCy + offsets[k]);
      EXPECT_EQ(bar->category, box.prizeThings.slot(static_cast<int>(k) + 1).category);
      EXPECT_EQ(bar->depth(), -105);
    }
    const engine::InstanceId boxId = box.id();
    const engine::InstanceId barIds[] = {box.oBar1, box.oBar2, box.oBar3};
    while (w.t->exists(boxId) && w.t->frameCount() < made + 100) {
      w.t.step();
      for (std::size_t k = 0; k < c.bars; ++k) {
        auto* bar = w.t->get<oCollectiblesBar>(barIds[k]);
        if (bar && firstSeen[k] < 0 && bar->image_alpha > 0)
          firstSeen[k] = static_cast<long>(w.t->frameCount() - made);
      }
    }
    for (std::size_t k = 0; k < c.bars; ++k) EXPECT_EQ(firstSeen[k], fadeFrom[k]) << "bar " << k + 1;
    EXPECT_EQ(w.t->frameCount() - made, 65u) << "gone 65 frames after its bars";
    EXPECT_FALSE(w.t->exists<obj_shopPrizeBg>());
    EXPECT_FALSE(w.t->exists<oMenuHeartsAnimation>());
    EXPECT_FALSE(w.t->exists<oDrpPrizeDecorLenta>());
    EXPECT_FALSE(w.t->exists<oDrpPrizeDecorCircle>());
    EXPECT_FALSE(w.t->exists<oCollectiblesBar>());

    const obj_shopEntity& tile = *w.tile(ShopTileType::gift);
    EXPECT_TRUE(tile.isEntityBlocked);
    EXPECT_EQ(tile.need_soon, c.soonAfter);
    EXPECT_EQ(giftTimer(w.t) != nullptr, !c.soonAfter);
    EXPECT_TRUE(timerFile(w.t)) << "\"soon\" leaves the cooldown's file";
  }
}

TEST(ShopGift, TheOnlyThingLeftEmptiesTheOtherSquares) {
  ShopWorld w;
  addStore(w.t);
  missingOnly(w.t, {{8, 1}});
  w.openRoom();
  buyGift(w);
  openBox(w.t);
  w.t.step();
  const engine::SpriteId empty = sprEmpty1px(w.t.game());
  engine::SkeletonInstance& sk = *giftBox(w.t)->skeleton();
  ASSERT_EQ(giftBox(w.t)->prizeThings.thing1.category, 8);
  EXPECT_EQ(giftBox(w.t)->numberClicks, 3);
  EXPECT_NE(sk.attachment("square_2_2")->sprite, empty);
  EXPECT_EQ(sk.attachment("square_2_3")->sprite, empty);
  EXPECT_EQ(sk.attachment("square_2_1")->sprite, empty);
}

TEST(ShopGift, OverTheDressUpScreenTheBoxStaysAndTakesItsPresses) {
  OverlayWorld w;
  addStore(w.t);
  missingOnly(w.t, {{0, 2}, {1, 2}});
  const int top = fromEnd(0, 2);
  w.openOverlay();
  tapGift(w);
  // The back key the frame after the purchase closes the shop while the delivery is armed: the
  // manager delivers as it goes, and the box comes over the dress-up screen.
  w.t.pressBack();
  ASSERT_FALSE(w.shop());
  ASSERT_FALSE(w.g().isGamePaused);
  ASSERT_NE(giftBox(w.t), nullptr);
  EXPECT_EQ(receivedList(w.t, 0).back(), top);
  auto* bg = w.t.find<obj_shopPrizeBg>();
  ASSERT_NE(bg, nullptr);
  EXPECT_TRUE(w.t->exists<oMenuHeartsAnimation>());
  w.t.step(12);
  // The veil takes the presses on the things bar's shop tile, and the back key: no shop again.
  const int presses = bg->takenPresses;
  w.touchTile();
  w.t.step(10);
  EXPECT_FALSE(w.shop());
  EXPECT_GT(bg->takenPresses, presses);
  w.t.pressBack();
  EXPECT_EQ(bg->takenBackKeys, 1);
  EXPECT_FALSE(w.shop());
  // Opened there, it goes by itself; the dress-up screen takes its presses again.
  openBox(w.t);
  ASSERT_TRUE(w.t.stepUntil([&] { return giftBox(w.t) == nullptr; }, 600));
  EXPECT_FALSE(w.t->exists<obj_shopPrizeBg>());
  EXPECT_FALSE(w.t->exists<oMenuHeartsAnimation>());
  w.t.step(12);
  w.followBarLayout();
  w.openOverlay();
  EXPECT_TRUE(w.shop());
}

TEST(ShopGift, AStoreMadeForTheGiftIsReadBeforeTheDelivery) {
  ShopWorld w;
  addStore(w.t);
  missingOnly(w.t, {{11, 2}});
  ASSERT_TRUE(store(w.t).fnSave());
  const std::vector<int> hair = receivedList(w.t, 11);
  store(w.t).destroy();
  w.t.step();
  auto& manager = w.t->create<obj_shopAdsManager>(0, 0, 0);
  // The store comes with the gift and fills its fields on its own first frame, the frame of the
  // delivery: the delivery sees the saved collection and keeps it.
  ASSERT_TRUE(manager.give_prize_components());
  w.t.step();
  ASSERT_NE(giftBox(w.t), nullptr);
  std::vector<int> expected = hair;
  expected.push_back(fromEnd(11, 2));
  EXPECT_EQ(receivedList(w.t, 11), expected);
  EXPECT_EQ(receivedList(w.t, 0), collectibles(0)) << "the rest of the collection is still there";
}
