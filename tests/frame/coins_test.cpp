// The coin balance: the file always holds the whole balance, `coins` catches up coin by coin as
// each flying coin lands or when its room ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/protected_map.hpp"
#include "frame/coins/add_fly_money.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/debug/obj_persistent_debuger.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TestGame;

// Gives -1 both for a file that cannot be loaded and for one without an amount, so neither is
// mistaken for a real balance of 0.
int fileAmount(TestGame& t) {
  auto m = engine::ProtectedMap::load(t->files(), kCoinFile);
  return m ? m->value("amount", -1) : -1;
}

void saveAmount(TestGame& t, int amount) {
  ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kCoinFile, {{"amount", amount}}));
}

// A game in `room` with a saved balance loaded into memory.
void startWithBalance(TestGame& t, const char* room, int amount) {
  // The file has to be written before loadCoins reads it into memory.
  saveAmount(t, amount);
  t.startAt(room);
  loadCoins(t.game());
}

TEST(Coins, TimelineOfTenCoinsOnTheMenu) {
  TestGame t;
  startWithBalance(t, "rm_menu", 7);
  t->create<obj_CoinInfoPanel>(500, 60, -77);
  // Ten coins worth 5 each: 7 + 50 = 57 in the file at once, while the balance in memory stays at
  // 7 until the first landing.
  add_fly_money(t.game(), 10, 5);
  EXPECT_EQ(fileAmount(t), 57) << "the whole reward is saved at once";
  EXPECT_EQ(t.g().coins, 7);
  EXPECT_EQ(t->count<obj_dprPrizeCoinsFly>(), 10u);

  // Coin i leaves ceil(1.5 i) frames after the call and flies 60 frames.
  const int landing[] = {61, 62, 64, 65, 67, 68, 70, 71, 73, 74};
  // The gaps alternate between one and two frames. At frame 64 three coins have landed, so the
  // balance is 7 + 5 * 3 = 22.
  int landed = 0;
  // Runs past the last landing at frame 74 to show that nothing more is added afterwards.
  for (int frame = 1; frame <= 80; ++frame) {
    t.step();
    while (landed < 10 && landing[landed] <= frame) ++landed;
    ASSERT_EQ(t.g().coins, 7 + 5 * landed) << "frame " << frame;
    ASSERT_EQ(fileAmount(t), 57) << "frame " << frame;
    ASSERT_EQ(t->count<obj_dprPrizeCoinsFly>(), static_cast<std::size_t>(10 - landed));
  }
}

TEST(Coins, ACoinWaitsThenFliesToTheCounterWhereverItIs) {
  TestGame t;
  startWithBalance(t, "rm_menu", 0);
  auto& panel = t->create<obj_CoinInfoPanel>(500, 60, -77);
  panel.x = 500;  // wherever its screen puts it
  add_fly_money(t.game(), 1, 1, 100, 900, 0, 0);
  auto* coin = t->first<obj_dprPrizeCoinsFly>();
  ASSERT_NE(coin, nullptr);
  EXPECT_FALSE(coin->visible) << "waiting for its start";
  t.step(2);
  EXPECT_TRUE(coin->visible);
  t.step(29);  // 30 of 60 flight steps: half the way on the curve
  // The target lies 40 left of and 20 above the panel's position: from 100, 900 to 460, 40, so
  // halfway is 280, 470. This holds only if the coin starts exactly at the given point.
  EXPECT_NEAR(coin->x, (100 + 460) / 2.0f, 1e-3);
  EXPECT_NEAR(coin->y, (900 + 40) / 2.0f, 1e-3);
  panel.x = 300;
  // The height is taken from restingY, not from y, which this test leaves alone: 300 - 20 = 280.
  panel.restingY = 300;
  // That makes 59 of the 60 flight steps, hence the tolerance of a whole unit; the next step lands
  // the coin and removes it.
  t.step(29);
  EXPECT_NEAR(coin->x, 260, 1.0f) << "the target is read anew each step";
  EXPECT_NEAR(coin->y, 280, 1.0f);
  t.step();
  EXPECT_EQ(t->count<obj_dprPrizeCoinsFly>(), 0u);
  EXPECT_EQ(t.g().coins, 1);
}

TEST(Coins, SoundOnlyCoinsInTheDressUpRoom) {
  struct Case {
    const char* name;
    bool salePanel;
    bool silent;
  };
  const Case cases[] = {{"shop closed: sound only", false, true},
                        {"shop open over the room: the coins fly", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    startWithBalance(t, "rMgDressupMain", 10);
    if (c.salePanel) t->create<obj_shopSalePanel>(0, 0, 0);
    add_fly_money(t.game(), 3, 2);
    EXPECT_EQ(fileAmount(t), 16);
    t->forEach<obj_dprPrizeCoinsFly>([&](obj_dprPrizeCoinsFly& coin) {
      EXPECT_EQ(coin.only_sound, c.silent);
      EXPECT_FALSE(coin.visible);
    });
    t.step();
    // Sound-only coins do not fly, so all three are counted within one frame: 10 + 3 * 2 = 16.
    // With the sale panel open they are still on their way.
    EXPECT_EQ(t.g().coins, c.silent ? 16 : 10);
    t.step(70);
    EXPECT_EQ(t.g().coins, 16);
  }
}

TEST(Coins, CoinsStillFlyingAreCountedWhenTheRoomEnds) {
  TestGame t;
  startWithBalance(t, "rm_menu", 3);
  add_fly_money(t.game(), 10, 5);
  t.step(5);  // some waiting, some flying, none landed
  EXPECT_EQ(t.g().coins, 3);
  t->room_goto(t->roomId("rm_langSel"));
  t.step();
  EXPECT_EQ(t->roomName(), "rm_langSel");
  // Memory catches up by the full 50 when the room ends. The file has held 53 since the call, so
  // the room's end must not add the coins to it again.
  EXPECT_EQ(t.g().coins, 53);
  EXPECT_EQ(fileAmount(t), 53);
  EXPECT_EQ(t->count<obj_dprPrizeCoinsFly>(), 0u);
}

TEST(Coins, PurchaseWhileCoinsFlyKeepsThemInTheFile) {
  TestGame t;
  startWithBalance(t, "rm_menu", 100);
  add_fly_money(t.game(), 10, 1);
  t.step(30);
  // The price comes off both balances: 100 to 70 in memory and 110 to 80 in the file. Writing the
  // memory balance to the file would lose the ten coins in flight.
  EXPECT_TRUE(coinsSpend(t.game(), 30));
  EXPECT_EQ(t.g().coins, 70);
  EXPECT_EQ(fileAmount(t), 80) << "the ten coins in flight stay in the stored balance";
  t.step(60);
  EXPECT_EQ(t.g().coins, 80);
  EXPECT_EQ(fileAmount(t), 80);

  // Coins in flight cannot be spent yet.
  add_fly_money(t.game(), 10, 1);
  // Memory holds 80 and the file 90, so a price of 81 tells which one decides: the coins that have
  // landed. The refusal leaves the file as it was.
  EXPECT_FALSE(coinsSpend(t.game(), 81));
  EXPECT_EQ(fileAmount(t), 90);
}

// A purchase whose lower balance cannot be saved does not happen: the coins would come back.
TEST(Coins, PurchaseThatCannotBeSavedIsRefused) {
  TestGame t;
  startWithBalance(t, "rm_menu", 100);
  // Returning false stops the rename that would put the new file in place, so the save fails and
  // the old balance stays on disk.
  t->files().setBeforeRenameHook([](const auto&, const auto&) { return false; });
  EXPECT_FALSE(coinsSpend(t.game(), 30));
  t->files().setBeforeRenameHook(nullptr);
  EXPECT_EQ(t.g().coins, 100);
  EXPECT_EQ(fileAmount(t), 100);
  EXPECT_TRUE(t.logged("coins: could not save " + std::string(kCoinFile)));
  EXPECT_TRUE(coinsSpend(t.game(), 30));
  EXPECT_EQ(t.g().coins, 70);
  EXPECT_EQ(fileAmount(t), 70);
}

// The file is saved as the balance in memory plus the coins in flight, whatever it held: coins
// counted in memory only (the desktop's F1 key) are saved with the purchase, and a stored amount
// never goes below 0.
TEST(Coins, PurchaseSavesTheWholeBalance) {
  struct Case {
    const char* name;
    int file;
    int f1Presses;
    int flying;  // coins of 1 still in flight at the purchase
    int cost;
    int savedAfter;
  };
  const Case cases[] = {{"100 coins from F1, none saved", 0, 1, 0, 20, 80},
                        {"F1 twice over a saved balance", 30, 2, 0, 50, 180},
                        {"F1 coins and coins in flight", 0, 1, 10, 20, 90},
                        {"all of it spent", 0, 1, 0, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    startWithBalance(t, "rm_menu", c.file);
    t->create<obj_persistent_debuger>(0, 0, 0);
    for (int i = 0; i < c.f1Presses; ++i) {
      t.input().tapKey(engine::Key::F1);
      t.step(2);
    }
    ASSERT_EQ(t.g().coins, c.file + 100 * c.f1Presses);
    ASSERT_EQ(fileAmount(t), c.file) << "F1 leaves the file alone";
    if (c.flying > 0) add_fly_money(t.game(), c.flying, 1);
    ASSERT_TRUE(coinsSpend(t.game(), c.cost));
    EXPECT_EQ(fileAmount(t), c.savedAfter);
    t.step(90);
    EXPECT_EQ(t.g().coins, c.savedAfter) << "memory and file agree once every coin has landed";
  }
}

// A stored amount that is no balance is damage: reported, kept aside, and the game goes on from
// 0; sums near the top stop at the biggest balance instead of wrapping round.
TEST(Coins, AmountOutOfRangeIsDamage) {
  struct Case {
    const char* name;
    nlohmann::json amount;
  };
  const Case cases[] = {{"-1", -1},
                        {"-1,000,000", -1000000},
                        {"2,147,483,648", 2147483648LL},
                        {"1e30", 1e30},
                        {"1e308", 1e308},
                        {"a text", "lots"},
                        {"a truth value", true},
                        {"a list", nlohmann::json::array({5})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kCoinFile, {{"amount", c.amount}}));
    const std::optional<std::string> damaged = t.readSaved(kCoinFile);
    t.start();
    EXPECT_EQ(t.g().coins, 0);
    EXPECT_EQ(t.readSaved(std::string(kCoinFile) + ".bad"), damaged);
    int reports = 0;
    for (const std::string& l : t->console().lines())
      reports += l.find("coins: " + std::string(kCoinFile) + " holds the amount") == 0;
    EXPECT_EQ(reports, 1);
    t.step(3);
    add_fly_money(t.game(), 2, 1);
    EXPECT_EQ(fileAmount(t), 2) << "a new balance from 0";
    EXPECT_EQ(t.readSaved(std::string(kCoinFile) + ".bad"), damaged) << "the damaged file stays aside";
  }

  // The biggest balance and the smallest are balances.
  for (int amount : {0, kMaxCoins}) {
    TestGame t;
    saveAmount(t, amount);
    t.start();
    EXPECT_EQ(t.g().coins, amount);
    EXPECT_FALSE(t.readSaved(std::string(kCoinFile) + ".bad").has_value());
  }
}

TEST(Coins, SumsStopAtTheBiggestBalance) {
  TestGame t;
  startWithBalance(t, "rm_menu", kMaxCoins - 5);
  add_fly_money(t.game(), 10, 1);
  EXPECT_EQ(fileAmount(t), kMaxCoins);
  add_fly_money(t.game(), 3, 1000000000);
  EXPECT_EQ(fileAmount(t), kMaxCoins);
  t.step(200);
  EXPECT_EQ(t.g().coins, kMaxCoins) << "the landing coins stop there as well";
  ASSERT_TRUE(coinsSpend(t.game(), 20));
  EXPECT_EQ(fileAmount(t), kMaxCoins - 20);
  // A restart reads it back as it is.
  TestGame again;
  std::filesystem::copy(t.saveDir().path(), again.saveDir().path(),
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
  again.start();
  EXPECT_EQ(again.g().coins, kMaxCoins - 20);
}

TEST(Coins, StartUpLoadsTheBalance) {
  struct Case {
    const char* name;
    std::optional<nlohmann::json> file;
    int coins;
  };
  const Case cases[] = {{"saved balance", nlohmann::json{{"amount", 42}}, 42},
                        {"no file", std::nullopt, 0},
                        {"no amount key", nlohmann::json::object(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    if (c.file) {
      ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kCoinFile, *c.file));
    }
    t.start();
    EXPECT_EQ(t.g().coins, c.coins);
  }
}

TEST(Coins, UnreadableCoinFileIsKeptAsideAndReported) {
  TestGame t;
  ASSERT_TRUE(t->files().writeText(kCoinFile, "EKVM1 3 deadbeef\nAAAA\n"));
  t.start();
  EXPECT_EQ(t.g().coins, 0);
  EXPECT_EQ(t.readSaved(std::string(kCoinFile) + ".bad"),
            std::optional<std::string>("EKVM1 3 deadbeef\nAAAA\n"));
  int reports = 0;
  // Counts the lines that begin with the prefix, not those that merely contain it.
  for (const std::string& l : t->console().lines()) reports += l.find("coins: ") == 0;
  EXPECT_EQ(reports, 1);

  // Earning afterwards starts a new file; the old balance stays kept aside.
  t.step(3);
  // The new file counts from 0, so two coins give 2, and writing it must leave the copy set aside
  // in place.
  add_fly_money(t.game(), 2, 1);
  EXPECT_EQ(fileAmount(t), 2);
  EXPECT_TRUE(t.readSaved(std::string(kCoinFile) + ".bad").has_value());
  reports = 0;
  for (const std::string& l : t->console().lines()) reports += l.find("coins: ") == 0;
  EXPECT_EQ(reports, 1) << "reported once";
}

TEST(Coins, UnreadableCoinFileThatCannotBeMovedIsNeverOverwritten) {
  TestGame t;
  const std::string damaged = "EKVM1 3 deadbeef\nAAAA\n";
  ASSERT_TRUE(t->files().writeText(kCoinFile, damaged));
  // Something is in the way of "<file>.bad", so the damaged file cannot be moved aside.
  ASSERT_TRUE(t->files().writeText(std::string(kCoinFile) + ".bad/keep", "x"));
  t.startAt("rm_menu");
  loadCoins(t.game());
  EXPECT_EQ(t.g().coins, 0);
  // Two rewards in a row: neither may write over the damaged file, and the second must not report
  // it again.
  add_fly_money(t.game(), 5, 1);
  add_fly_money(t.game(), 5, 1);
  EXPECT_EQ(t.readSaved(kCoinFile), std::optional<std::string>(damaged))
      << "the old balance is not replaced by a fresh file";
  int reports = 0;
  for (const std::string& l : t->console().lines()) reports += l.find("coins: ") == 0;
  EXPECT_EQ(reports, 1);
  t.step(80);
  EXPECT_EQ(t.g().coins, 10) << "the coins still count in this run";
}

}  // namespace
