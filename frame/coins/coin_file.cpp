/*
 * Reads, checks and rewrites the saved coin balance and keeps it in step with the balance in
 * memory. Both writers call readCoinFile first, and its state decides what may follow: Ok keeps
 * the loaded map, Missing and KeptAside start from an empty one, Blocked stops the write. A reward
 * enters the file at once but memory only as its coins land, so a purchase, which writes from
 * memory, has to add the coins in flight.
 */
#include "frame/coins/coin_file.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/data/protected_map.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/core/game.hpp"

// Clamping happens before the narrowing cast: 2147483600 + 100 gives 2147483647, and 30 - 50 gives
// 0.
int coinSum(long long a, long long b) {
  // Both come from ints or sums of them, so the long long sum itself cannot overflow.
  return static_cast<int>(std::clamp(a + b, 0LL, static_cast<long long>(kMaxCoins)));
}

namespace {

// The balance a stored amount stands for; nullopt when it stands for none.
std::optional<int> balanceOf(const nlohmann::json& amount) {
  if (!amount.is_number()) return std::nullopt;
  const double v = amount.get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  const double whole = std::round(v);
  // The range is checked after rounding, so -0.4 still counts as 0 while -0.5 rounds to -1 and is
  // refused. It must come before the cast, since converting a double outside int's range is
  // undefined.
  if (whole < 0 || whole > kMaxCoins) return std::nullopt;
  return static_cast<int>(whole);
}

}  // namespace

int CoinFileRead::amount() const {
  auto it = map.find("amount");
  if (it == map.end()) return 0;
  return balanceOf(*it).value_or(0);
}

CoinFileRead readCoinFile(Game& game) {
  CoinFileRead r;
  engine::ProtectedMap::Status status = engine::ProtectedMap::Status::Missing;
  auto map = engine::ProtectedMap::load(game.files(), kCoinFile, &status);
  switch (status) {
    case engine::ProtectedMap::Status::Ok: {
      auto amount = map->find("amount");
      // A map without the key is accepted as it is and amount() then reads it as 0; only a present
      // but unusable value counts as damage.
      if (amount == map->end() || balanceOf(*amount)) {
        r.state = CoinFileRead::State::Ok;
        r.map = std::move(*map);
        break;
      }
      // A sound file holding no balance: damage all the same, kept aside like any other.
      const std::string held = amount->dump();
      if (game.files().keepAside(kCoinFile)) {
        r.state = CoinFileRead::State::KeptAside;
        game.console().line("coins: " + std::string(kCoinFile) + " holds the amount " + held +
                            ", which is no balance; kept aside as " + std::string(kCoinFile) +
                            ".bad");
      } else {
        r.state = CoinFileRead::State::Blocked;
        // Each reward and purchase reads the file again, so without this flag, shared with the
        // Blocked case below, the same message would repeat.
        if (!game.globals.coinFileBlockedReported) {
          game.globals.coinFileBlockedReported = true;
          game.console().line("coins: " + std::string(kCoinFile) + " holds the amount " + held +
                              ", which is no balance, and could not be kept aside; the balance is "
                              "not saved");
        }
      }
      break;
    }
    case engine::ProtectedMap::Status::Missing:
      break;
    case engine::ProtectedMap::Status::Corrupt:
      // Damaged or unreadable, and already moved aside by the map loader.
      r.state = CoinFileRead::State::KeptAside;
      game.console().line("coins: " + std::string(kCoinFile) + " could not be read; kept aside as " +
                          std::string(kCoinFile) + ".bad");
      break;
    case engine::ProtectedMap::Status::Blocked:
      r.state = CoinFileRead::State::Blocked;
      if (!game.globals.coinFileBlockedReported) {
        game.globals.coinFileBlockedReported = true;
        game.console().line("coins: " + std::string(kCoinFile) +
                            " could not be read nor kept aside; the balance is not saved");
      }
      break;
  }
  return r;
}

void loadCoins(Game& game) {
  game.globals.coins = readCoinFile(game).amount();
  game.globals.coinsLoaded = true;
}

namespace {
bool storeAmount(Game& game, CoinFileRead& r, int amount) {
  r.map["amount"] = amount;
  if (engine::ProtectedMap::save(game.files(), kCoinFile, r.map)) return true;
  game.console().line("coins: could not save " + std::string(kCoinFile));
  return false;
}
}  // namespace

bool addToCoinFile(Game& game, int delta, const nlohmann::json& alsoStore) {
  CoinFileRead r = readCoinFile(game);
  if (r.state == CoinFileRead::State::Blocked) return false;
  if (r.state != CoinFileRead::State::Ok) r.map = nlohmann::json::object();
  // Taken before alsoStore is merged, and storeAmount writes "amount" last, so an "amount" key in
  // alsoStore cannot change the balance.
  const int amount = coinSum(r.amount(), delta);
  if (alsoStore.is_object())
    for (auto it = alsoStore.begin(); it != alsoStore.end(); ++it) r.map[it.key()] = it.value();
  return storeAmount(game, r, amount);
}

long long coinsInFlight(Game& game) {
  long long sum = 0;
  game.forEach<obj_dprPrizeCoinsFly>([&sum](const obj_dprPrizeCoinsFly& coin) {
    // An ended coin has already added its value to `coins`; counting it here too would save it
    // twice.
    if (!coin.ended()) sum += std::max(coin.value, 0);
  });
  return sum;
}

bool coinsSpend(Game& game, int cost) {
  Globals& g = game.globals;
  if (cost < 0 || g.coins < cost) return false;
  // Read for the other keys and the state only; the stored amount is replaced. With 100 coins, a
  // cost of 30 and 20 in flight, the file gets 90 and memory 70, which reaches 90 once the coins
  // land.
  CoinFileRead r = readCoinFile(game);
  if (r.state == CoinFileRead::State::Blocked) return false;
  if (r.state != CoinFileRead::State::Ok) r.map = nlohmann::json::object();
  // A purchase that cannot be saved does not happen: the coins would come back at the next start.
  if (!storeAmount(game, r, coinSum(g.coins - cost, coinsInFlight(game)))) return false;
  g.coins -= cost;
  return true;
}
