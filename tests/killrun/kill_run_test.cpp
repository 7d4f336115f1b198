// The game killed while it plays: a scripted game plays levels to their prize screens and buys a
// sale thing in the shop after each, over and over on one save area, and is killed (SIGKILL) at
// random moments and started again on what it left. After every kill the save area must hold a
// coin balance that was really saved, no damaged file, no coins spent without their thing, and
// no super likes lost or paid twice.
//
// The suite runs a short version. A longer one, with its figures:
//   GAME_KILLRUN_KILLS=300 GAME_KILLRUN_SEED=7 build/tests/test_killrun --gtest_filter=KillRun.Run
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "levels/prize_fixture.hpp"
#include "support/save_faults.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"
#include "shop/sale/obj_shopUpdateBtn.hpp"
#include "shop/screen/obj_shopController.hpp"
#include "shop/screen/shop_items.hpp"
#include "shop/tiles/obj_shopEntity.hpp"
#include "shop/tiles/obj_shopPurchaseBtn.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using prize_test::fourFree;
using prize_test::Play;
using prize_test::PrizeWorld;
using prize_test::W;
using prize_test::Worn;

const std::string kCoins(kCoinFile), kLikes(kLikesThingsFile), kPurchases(kShopItemsFile);
constexpr const char* kPaidKey = "superLikesPaid";

long long paidIn(const json& map) {
  auto it = map.find(kPaidKey);
  return it != map.end() && it->is_number() ? it->get<long long>() : 0;
}

// The journal the played game keeps outside its save area: the phase it is in, and every save
// about to be renamed into place with what it holds. Each line is synced before the rename.
class Journal {
public:
  explicit Journal(const std::string& path) : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}
  ~Journal() {
    if (fd_ >= 0) ::close(fd_);
  }
  void line(const json& j) {
    const std::string text = j.dump() + "\n";
    if (fd_ < 0) return;
    if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return;
    ::fsync(fd_);
  }

private:
  int fd_;
};

// What a save holds, as the journal keeps it.
json summary(const std::string& rel, const fs::path& temp) {
  std::ifstream in(temp, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto map = engine::ProtectedMap::decode(text.str());
  if (!map) return {};
  if (rel == kCoins) return {{"amount", map->value("amount", 0)}, {"paid", paidIn(*map)}};
  if (rel == kLikes) return {{"superLikes", map->value("superLikes", 0)}, {"paid", paidIn(*map)}};
  return {};
}


// The level to play next: the first one not complete, else one after another.
std::pair<int, int> nextLevel(const LevelsData& levels, int cycle) {
  const auto position = [](const std::string& key) {
    return std::pair{std::stoi(key.substr(0, key.find('_'))), std::stoi(key.substr(key.find('_') + 1))};
  };
  std::vector<std::string> keys;
  for (const auto& [key, record] : levels) {
    if (!record.complete) return position(key);
    keys.push_back(key);
  }
  return position(keys[static_cast<std::size_t>(cycle) % keys.size()]);
}

}  // namespace

// The played game: runs only when started by the run below, on the save area it is given.
TEST(KillRun, Child) {
  const char* save = std::getenv("GAME_KILLRUN_SAVE");
  const char* journalPath = std::getenv("GAME_KILLRUN_JOURNAL");
  if (!save || !journalPath) GTEST_SKIP() << "started by KillRun.Run";
  // The game goes with the run that started it, however that run ends.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() == 1) return;
  Journal journal(journalPath);
  journal.line({{"start", true}});
  PrizeWorld w({.saveDir = save});
  w.t->files().setBeforeRenameHook([&](const fs::path& temp, const fs::path& target) {
    const std::string rel = testing_support::saveRelative(w.t->files(), target);
    journal.line({{"write", rel}, {"holds", summary(rel, temp)}});
    // A slow disk: the moment between a save's write and its rename is long enough for kills to
    // fall into it.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
  });
  for (int cycle = 0; cycle < 2000; ++cycle) {
    const auto [series, index] = nextLevel(w.g().levelsData, cycle);
    journal.line({{"phase", "level"}});
    w.play(fourFree(series, index));
    journal.line({{"phase", "prize"}});
    w.t.step(240);
    journal.line({{"phase", "shop"}});
    w.go("rm_shop");
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->first<obj_shopController>() && w.t->first<obj_shopController>()->built(); }, 20));
    const auto affordable = [&] {
      const obj_shopPurchaseBtn* found = nullptr;
      w.t->forEach<obj_shopEntity>([&](obj_shopEntity& tile) {
        if (found || tile.currentBtnType != static_cast<int>(ShopTileType::sale) || tile.isEntityBlocked) return;
        const auto* b = w.t->get<obj_shopPurchaseBtn>(tile.oShopEntityBtn);
        if (b && w.g().coins >= b->cost) found = b;
      });
      return found;
    };
    const obj_shopPurchaseBtn* buy = affordable();
    // Nothing on offer to buy: the refresh button makes a new selection (at once on the desktop).
    const auto* panel = w.t->first<obj_shopSalePanel>();
    if (!buy && panel && panel->refreshButton() && panel->refreshButton()->visible) {
      journal.line({{"phase", "refreshing"}});
      testing_support::press(w.t, *panel->refreshButton(), 12);
      buy = affordable();
    }
    if (buy) {
      journal.line({{"phase", "buying"}});
      testing_support::press(w.t, *buy, 12);
    }
    journal.line({{"phase", "menu"}});
    w.go("rm_menu");
  }
}

namespace {

struct CoinState {
  long long amount = 0, paid = 0;
  bool operator==(const CoinState&) const = default;
};

// What the save area holds, read straight from its files.
struct SaveArea {
  std::optional<CoinState> coins;
  std::optional<json> likes;
  json purchases = json::object();
  std::vector<std::string> damage;  // files that do not read, and files kept aside
};

std::optional<std::string> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

SaveArea readSaveArea(const fs::path& root) {
  SaveArea s;
  const std::set<std::string> plainJson = {"dressup/levelsData.json", "SavedData/CurrentSaleThings.json"};
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = entry.path().lexically_relative(root).generic_string();
    const std::string ext = entry.path().extension().string();
    if (ext == ".tmp") continue;  // a write cut short: start-up sweeps it away
    if (ext == ".bad") {
      s.damage.push_back(rel + " (kept aside)");
      continue;
    }
    // Pictures, and the analytics log of independent lines (a kill may cut its last line).
    if (ext == ".png" || rel == "analytics.log") continue;
    const std::optional<std::string> text = readAll(entry.path());
    if (!text) {
      s.damage.push_back(rel + " (unreadable)");
      continue;
    }
    if (plainJson.contains(rel) || ext == ".ini") {
      if (ext != ".ini" && json::parse(*text, nullptr, false).is_discarded()) s.damage.push_back(rel + " (torn JSON)");
      continue;
    }
    auto map = engine::ProtectedMap::decode(*text);
    if (!map) {
      s.damage.push_back(rel + " (torn map)");
      continue;
    }
    if (rel == kCoins) s.coins = CoinState{map->value("amount", 0LL), paidIn(*map)};
    if (rel == kLikes) s.likes = *map;
    if (rel == kPurchases) s.purchases = *map;
  }
  return s;
}

int tierPrice(int tier) {
  constexpr int prices[] = {20, 30, 50, 100};
  return prices[std::clamp(tier, 0, 3)];
}

// The super likes the game will have paid once the store is settled: those the coin file counts
// as paid, and those the store still holds that were not.
long long superLikesTotal(const SaveArea& s) {
  const long long coinPaid = s.coins ? s.coins->paid : 0;
  if (!s.likes) return coinPaid;
  const long long storePaid = paidIn(*s.likes);
  const long long held = s.likes->value("superLikes", 0LL);
  const long long owed = coinPaid > storePaid ? std::max(0LL, held - (coinPaid - storePaid)) : held;
  return coinPaid + owed;
}

struct Figures {
  int kills = 0;
  std::map<std::string, int> phase;  // where the kills fell
  int coinWrites = 0, payouts = 0, spends = 0, lastWriteCut = 0, freeThings = 0;
  long long balance = 0;
};

}  // namespace

TEST(KillRun, Run) {
  const char* killsText = std::getenv("GAME_KILLRUN_KILLS");
  const char* seedText = std::getenv("GAME_KILLRUN_SEED");
  const int kills = killsText ? std::atoi(killsText) : 12;
  std::mt19937 random(seedText ? static_cast<unsigned>(std::atoi(seedText)) : 1u);
  // Kills fall from the middle of the first start-up to well into the third cycle of play.
  std::uniform_int_distribution<int> delayMs(60, 2500);

  testing_support::TempDir work;
  const fs::path save = work.path() / "save", journalFile = work.path() / "journal", log = work.path() / "child.log";
  fs::create_directories(save);
  const std::string exe = fs::read_symlink("/proc/self/exe").string();

  std::vector<CoinState> ledger{CoinState{}};  // the coin states that stood, in order
  std::size_t journalRead = 0;
  long long maxIntendedSuperLikes = 0, lastTotal = 0;
  Figures f;
  std::multiset<int> spent;

  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k + 1));
    // Start the game on what the last kill left, let it play, kill it.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("GAME_KILLRUN_SAVE=" + save.string());
    env.push_back("GAME_KILLRUN_JOURNAL=" + journalFile.string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=KillRun.Child";
    std::vector<char*> argv = {const_cast<char*>(exe.c_str()), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself (status " << status << "); see " << log;
    ++f.kills;

    // This run's journal.
    std::vector<json> lines;
    {
      std::ifstream in(journalFile);
      std::string text;
      std::size_t n = 0;
      while (std::getline(in, text)) {
        if (n++ < journalRead) continue;
        json j = json::parse(text, nullptr, false);
        if (!j.is_discarded()) lines.push_back(std::move(j));  // a line cut by the kill is skipped
      }
      journalRead = n;
    }
    std::string phase = "start-up";
    std::vector<CoinState> written;
    for (const json& j : lines) {
      if (j.contains("phase")) phase = j["phase"];
      if (!j.contains("write")) continue;
      const std::string rel = j["write"];
      const json& holds = j["holds"];
      if (rel == kCoins && holds.contains("amount"))
        written.push_back({holds["amount"].get<long long>(), holds["paid"].get<long long>()});
      if (rel == kCoins && holds.contains("paid"))
        maxIntendedSuperLikes = std::max(maxIntendedSuperLikes, holds["paid"].get<long long>());
      if (rel == kLikes && holds.contains("paid"))
        maxIntendedSuperLikes =
            std::max(maxIntendedSuperLikes, holds["paid"].get<long long>() + holds["superLikes"].get<long long>());
    }
    ++f.phase[phase];

    // No damaged file.
    const SaveArea s = readSaveArea(save);
    EXPECT_TRUE(s.damage.empty()) << ::testing::PrintToString(s.damage);

    // The balance is one that was saved: this run's last coin write, or, when the kill came
    // before that write's rename, the one before it.
    const CoinState onDisk = s.coins.value_or(CoinState{});
    std::vector<CoinState> stood = written;
    if (!written.empty() && !(onDisk == written.back())) {
      stood.pop_back();
      ++f.lastWriteCut;
    }
    const CoinState expected = stood.empty() ? ledger.back() : stood.back();
    ASSERT_EQ(onDisk, expected) << "the balance " << onDisk.amount << " was never saved";
    // Every coin write is a prize payout (10 coins and 2 a super like) or the price of a thing.
    for (const CoinState& c : stood) {
      const CoinState& before = ledger.back();
      const long long delta = c.amount - before.amount, morePaid = c.paid - before.paid;
      ++f.coinWrites;
      if (morePaid >= 0 && delta == 10 + 2 * morePaid) {
        ++f.payouts;
      } else if (morePaid == 0 && (delta == -20 || delta == -30 || delta == -50 || delta == -100)) {
        ++f.spends;
        spent.insert(static_cast<int>(-delta));
      } else {
        ADD_FAILURE() << "a coin write from " << before.amount << " to " << c.amount << " (super likes paid "
                      << before.paid << " -> " << c.paid << ") is neither a payout nor a price";
      }
      ledger.push_back(c);
    }
    EXPECT_GE(onDisk.amount, 0);

    // Every price paid has its thing; a thing may come without its price only where a kill fell
    // between its two writes (the player keeps both), at most once a kill.
    std::multiset<int> prices;
    for (auto it = s.purchases.begin(); it != s.purchases.end(); ++it)
      prices.insert(tierPrice(it->value("price_type", 0)));
    std::multiset<int> unpaid = prices;
    for (int p : spent) {
      auto it = unpaid.find(p);
      if (it == unpaid.end()) {
        ADD_FAILURE() << p << " coins were spent without a thing of that price";
        continue;
      }
      unpaid.erase(it);
    }
    f.freeThings = static_cast<int>(unpaid.size());
    EXPECT_LE(f.freeThings, f.kills);

    // Super likes: never fewer than before (none lost), never more than were ever earned (none
    // paid twice).
    const long long total = superLikesTotal(s);
    EXPECT_GE(total, lastTotal) << "super likes lost";
    EXPECT_LE(total, maxIntendedSuperLikes) << "super likes paid twice";
    lastTotal = total;
    f.balance = onDisk.amount;
  }

  std::string where;
  for (const auto& [phase, n] : f.phase) where += " " + phase + " " + std::to_string(n);
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(save))
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(save).generic_string());
  std::cout << "save area: " << ::testing::PrintToString(files) << "\n";
  std::cout << "kills " << f.kills << "; fell in:" << where << "; coin writes that stood " << f.coinWrites
            << " (payouts " << f.payouts << ", purchases " << f.spends << "); kills before a coin write's rename "
            << f.lastWriteCut << "; things kept without their price " << f.freeThings << "; super likes paid "
            << lastTotal << "; balance " << f.balance << "\n";
  EXPECT_GT(f.payouts, 0) << "the game reached a prize screen";
}
