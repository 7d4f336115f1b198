// The prize screen's coins and the super likes they pay: a write that fails as the screen opens,
// or the game stopping between its writes, neither loses the super likes nor pays them twice.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "prize_fixture.hpp"
#include "support/save_faults.hpp"

using namespace prize_test;
using testing_support::TempDir;

namespace {

const std::string kCoins(kCoinFile), kLikes(kLikesThingsFile);


// A world with 2 super likes banked and saved; the level (0, 0) then reaches its target with 6
// likes above it, so its screen pays 10 + 2 x (2 + 6) coins.
void bankTwo(PrizeWorld& w) {
  w.completeLevels({});
  w.store().superLikes = 2;
  ASSERT_TRUE(w.store().fnSave());
}
constexpr int kFirstScreenCoins = 10 + 2 * (2 + 6);

}  // namespace

TEST(PrizeSaves, AWriteThatFailsAsTheScreenOpensLosesNothing) {
  struct Case {
    const char* name;
    std::string failing;
    int coinsSaved;        // by the first screen
    int bankedAfterwards;  // the super likes the next screen starts from
  };
  const Case cases[] = {
      {"the coin file: the super likes stay banked for the next screen", kCoins, 0, 8},
      {"the likes file: the coins are saved, and the next screen does not pay them again", kLikes,
       kFirstScreenCoins, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir copy;
    int before = 0;
    {
      PrizeWorld w;
      bankTwo(w);
      testing_support::failWritesOf(w.t->files(), {c.failing});
      w.play(fourFree());
      w.t->files().setBeforeRenameHook(nullptr);
      before = w.coinsBefore;
      EXPECT_EQ(w.fileCoins(), before + c.coinsSaved);
      EXPECT_EQ(w.screen()->prizeCoins(), c.coinsSaved == 0 ? 10 : kFirstScreenCoins)
          << "the counter pays what was saved";
      testing_support::copySaveArea(w.t.saveDir().path(), copy.path());
    }
    // Stopped there and started again.
    PrizeWorld w({}, &copy.path());
    EXPECT_EQ(w.fileCoins(), before + c.coinsSaved);
    w.play(fourFree(0, 1));
    EXPECT_EQ(w.screen()->currentSuperLikes, c.bankedAfterwards);
    EXPECT_EQ(w.screen()->prizeSuperLikes,
              c.bankedAfterwards + w.screen()->finishSuperLikes - w.screen()->currentSuperLikes);
    EXPECT_EQ(w.fileCoins(), before + c.coinsSaved + w.screen()->prizeCoins());
  }
}

// A kill before any of the screen's writes is renamed, or between any two of its frames: after
// the restart, the coins saved plus the super likes still banked make either the state before the
// screen or the one after it, never more (paid twice) nor less (lost).
TEST(PrizeSaves, AKillAnywhereNeitherLosesNorPaysTwice) {
  std::vector<std::unique_ptr<TempDir>> dirs;
  std::vector<std::string> moments;
  int before = 0;
  {
    PrizeWorld w;
    bankTwo(w);
    auto snapshot = [&](const std::string& moment) {
      dirs.push_back(std::make_unique<TempDir>());
      testing_support::copySaveArea(w.t.saveDir().path(), dirs.back()->path());
      moments.push_back(moment);
    };
    before = w.fileCoins();
    snapshot("before the screen");
    testing_support::failWritesOf(w.t->files(), {}, [&](const std::string& rel) {
      if (w.t->roomName() == "rMgDressupPrize") snapshot("before the rename of " + rel);
    });
    w.play(fourFree());
    for (int f = 0; f < 5; ++f) {
      w.t.step();
      snapshot("after frame " + std::to_string(f));
    }
    w.t->files().setBeforeRenameHook(nullptr);
  }
  ASSERT_GE(moments.size(), 8u);
  const std::set<int> whole = {before + 2 * 2, before + kFirstScreenCoins};
  std::set<int> seen;
  for (std::size_t i = 0; i < dirs.size(); ++i) {
    SCOPED_TRACE(moments[i]);
    PrizeWorld w({}, &dirs[i]->path());
    const int coins = w.fileCoins();
    w.play(fourFree(0, 1));
    const int worth = coins + oDrpPrizeController::kCoinsPerSuperLike * w.screen()->currentSuperLikes;
    EXPECT_TRUE(whole.contains(worth)) << worth - before << " coins' worth over the start";
    seen.insert(worth);
  }
  EXPECT_EQ(seen, whole) << "kills before and after the payout were both seen";
}
