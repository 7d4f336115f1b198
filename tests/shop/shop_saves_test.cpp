// What the shop's purchases leave in the save area when a write fails, or when the game stops
// between two writes: a sale thing and the gift are bought whole or not at all, and the player
// always keeps the coins or the thing.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gift_fixture.hpp"
#include "sale_fixture.hpp"

using namespace sale_test;
using namespace shop_test::gift;
using testing_support::failWritesOf;
using testing_support::TempDir;

namespace {

const std::string kCoins(kCoinFile), kPurchases(kShopItemsFile), kLikes(kLikesThingsFile);

// The save area as it stood at moments of a purchase: before each write's rename (the writes
// before it done, this one not) and at the end of every frame.
struct Snapshots {
  std::vector<std::unique_ptr<TempDir>> dirs;
  std::vector<std::string> moments;
  void take(const TestGame& t, const std::string& moment) {
    dirs.push_back(std::make_unique<TempDir>());
    testing_support::copySaveArea(t.saveDir().path(), dirs.back()->path());
    moments.push_back(moment);
  }
};

// A game restarted on a save area: the shop's world with its balance loaded and the likes store.
struct Restarted {
  explicit Restarted(const std::filesystem::path& saved) : w(ShopOptions{.savedFrom = saved}) {
    loadCoins(w.t.game());
    addStore(w.t);
  }
  SaleWorld w;
};

bool purchased(TestGame& t, const SaleSlotRecord& thing) {
  auto map = engine::ProtectedMap::load(t->files(), kShopItemsFile);
  return map && map->contains(shopItemKey(thing.category, thing.attachmentIndex));
}

// A shop with its sale on offer and 100 coins; its first sale tile.
obj_shopEntity& firstSaleTile(SaleWorld& w) {
  w.saveTarget(at(15, 13, 0, 0));
  w.openRoom();
  w.setCoins(100);
  return *w.saleTiles().at(0);
}

}  // namespace

TEST(ShopPurchaseSaves, ASaleThingIsBoughtWholeOrNotAtAll) {
  struct Case {
    const char* name;
    std::set<std::string> failing;
    bool takeBackFails = false;  // the purchases file fails from its second write on
    bool bought;
  };
  const Case cases[] = {
      {"the purchases file cannot be written: nothing bought", {kPurchases}, false, false},
      {"the coin file cannot be written: the purchase is taken back", {kCoins}, false, false},
      {"the coins and the take-back both fail: the thing is given, the coins kept", {kCoins}, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaleWorld w;
    obj_shopEntity& tile = firstSaleTile(w);
    const SaleSlotRecord thing = *tile.thingData;
    const int price = w.button(&tile)->cost;
    const auto selection = w.selectionFile();
    int purchaseWrites = 0;
    w.t->files().setBeforeRenameHook([&](const auto&, const std::filesystem::path& target) {
      const std::string rel = testing_support::saveRelative(w.t->files(), target);
      if (rel == kPurchases && c.takeBackFails) return ++purchaseWrites == 1;
      return c.failing.count(rel) == 0;
    });
    w.tapButton(*w.button(&tile));
    w.t->files().setBeforeRenameHook(nullptr);
    w.t.step(10);

    EXPECT_EQ(w.g().coins, 100) << "no coin is spent";
    EXPECT_EQ(w.fileCoins(), 100);
    EXPECT_EQ(tile.isEntityBlocked, c.bought);
    EXPECT_EQ(purchased(w.t, thing), c.bought);
    EXPECT_EQ(w.shop()->savedPurchases.contains(shopItemKey(thing.category, thing.attachmentIndex)), c.bought);
    if (!c.bought) {
      EXPECT_TRUE(w.button(&tile)->visible) << "still on offer";
      EXPECT_EQ(w.selectionFile(), selection);
      // Offered still, it sells at the next tap.
      w.tapButton(*w.button(&tile));
      EXPECT_TRUE(tile.isEntityBlocked);
      EXPECT_TRUE(purchased(w.t, thing));
      EXPECT_EQ(w.fileCoins(), 100 - price);
    }
    // A restart finds what the files hold.
    Restarted r(w.t.saveDir().path());
    r.w.openRoom();
    EXPECT_EQ(r.w.g().coins, c.bought ? 100 : 100 - price);
    EXPECT_TRUE(r.w.saleTiles().at(0)->isEntityBlocked) << "bought, and not offered again";
  }
}

// A kill at any moment of a purchase: before each write's rename and between any two frames.
TEST(ShopPurchaseSaves, AKillAnywhereNeverSpendsTheCoinsForNothing) {
  SaleWorld w;
  obj_shopEntity& tile = firstSaleTile(w);
  const SaleSlotRecord thing = *tile.thingData;
  const int price = w.button(&tile)->cost;
  Snapshots at;
  failWritesOf(w.t->files(), {}, [&](const std::string& rel) { at.take(w.t, "before the rename of " + rel); });
  const float x = w.button(&tile)->x, y = w.button(&tile)->y;
  w.t.tap(x, y);
  for (int f = 0; f < 10; ++f) {
    w.t.step();
    at.take(w.t, "after frame " + std::to_string(f));
  }
  w.t->files().setBeforeRenameHook(nullptr);
  ASSERT_TRUE(tile.isEntityBlocked);
  ASSERT_GE(at.moments.size(), 12u) << "the purchase wrote its files";

  int sawBought = 0, sawBefore = 0;
  for (std::size_t i = 0; i < at.dirs.size(); ++i) {
    SCOPED_TRACE(at.moments[i]);
    Restarted r(at.dirs[i]->path());
    const bool bought = purchased(r.w.t, thing);
    const int coins = r.w.g().coins;
    EXPECT_TRUE(coins == 100 || (bought && coins == 100 - price)) << coins << (bought ? " bought" : " not bought");
    r.w.openRoom();
    EXPECT_EQ(r.w.saleTiles().at(0)->isEntityBlocked, bought) << "the offer follows the purchases file";
    sawBought += bought;
    sawBefore += !bought;
  }
  EXPECT_GT(sawBought, 0);
  EXPECT_GT(sawBefore, 0);
}

TEST(ShopGiftSaves, TheGiftIsBoughtWholeOrNotAtAll) {
  struct Case {
    const char* name;
    std::set<std::string> failing;
    bool takeBackFails = false;  // the likes file fails from its second write on
    bool given;
  };
  const Case cases[] = {
      {"the likes file cannot be written: nothing bought", {kLikes}, false, false},
      {"the coin file cannot be written: the gift is taken back", {kCoins}, false, false},
      {"the coins and the take-back both fail: the gift is given, the coins kept", {kCoins}, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w;
    addStore(w.t);
    missingOnly(w.t, {{0, 3}, {4, 1}});
    ASSERT_TRUE(store(w.t).fnSave());
    const int top = collectibles(0)[collectibles(0).size() - 3];
    const std::vector<int> topsBefore = receivedList(w.t, 0);
    w.openRoom();
    w.setCoins(100);
    obj_shopEntity* tile = w.tile(ShopTileType::gift);
    int likesWrites = 0;
    w.t->files().setBeforeRenameHook([&](const auto&, const std::filesystem::path& target) {
      const std::string rel = testing_support::saveRelative(w.t->files(), target);
      if (rel == kLikes && c.takeBackFails) return ++likesWrites == 1;
      return c.failing.count(rel) == 0;
    });
    w.tapButton(*w.button(tile));
    w.t->files().setBeforeRenameHook(nullptr);
    w.t.step(3);

    EXPECT_EQ(w.g().coins, 100) << "no coin is spent";
    EXPECT_EQ(w.fileCoins(), 100);
    EXPECT_EQ(giftBox(w.t) != nullptr, c.given);
    EXPECT_EQ(tile->isEntityBlocked, c.given);
    EXPECT_EQ(receivedList(w.t, 0).back() == top, c.given);
    if (!c.given) {
      EXPECT_EQ(receivedList(w.t, 0), topsBefore) << "the collection as it was";
      EXPECT_FALSE(timerFile(w.t)) << "no cooldown";
      // The gift is still for sale, and sells at the next tap.
      w.tapButton(*w.button(tile));
      EXPECT_EQ(w.fileCoins(), 0);
      EXPECT_EQ(receivedList(w.t, 0).back(), top);
    }
    Restarted r(w.t.saveDir().path());
    EXPECT_EQ(r.w.g().coins, c.given ? 100 : 0);
    EXPECT_EQ(receivedList(r.w.t, 0).back(), top) << "the things of the gift are kept";
  }
}

// A kill at any moment of the gift's purchase: the coins or the things, never neither.
TEST(ShopGiftSaves, AKillAnywhereLeavesTheCoinsOrTheThings) {
  ShopWorld w;
  addStore(w.t);
  missingOnly(w.t, {{0, 3}, {4, 1}});
  ASSERT_TRUE(store(w.t).fnSave());
  const int top = collectibles(0)[collectibles(0).size() - 3];
  w.openRoom();
  w.setCoins(100);
  obj_shopEntity* tile = w.tile(ShopTileType::gift);
  Snapshots at;
  failWritesOf(w.t->files(), {}, [&](const std::string& rel) { at.take(w.t, "before the rename of " + rel); });
  const float x = w.button(tile)->x, y = w.button(tile)->y;
  w.t.tap(x, y);
  for (int f = 0; f < 10; ++f) {
    w.t.step();
    at.take(w.t, "after frame " + std::to_string(f));
  }
  w.t->files().setBeforeRenameHook(nullptr);
  ASSERT_NE(giftBox(w.t), nullptr);

  int sawGiven = 0, sawBefore = 0;
  for (std::size_t i = 0; i < at.dirs.size(); ++i) {
    SCOPED_TRACE(at.moments[i]);
    Restarted r(at.dirs[i]->path());
    const bool given = receivedList(r.w.t, 0).back() == top;
    const int coins = r.w.g().coins;
    EXPECT_TRUE(coins == 100 || (given && coins == 0)) << coins << (given ? " given" : " not given");
    sawGiven += given;
    sawBefore += !given;
  }
  EXPECT_GT(sawGiven, 0);
  EXPECT_GT(sawBefore, 0);
}
