/*
 * Keeps the stored coin balance in step with play. Both writers take the same path: read the file
 * afresh, give up when it is Blocked, start from an empty map when there was nothing usable, then
 * change the amount and save. A reward is on file before its coins land, so the stored amount can
 * be higher than the balance in memory.
 */
#include "frame/coins/coin_file.hpp"

#include <cmath>
#include <string>

#include "engine/data/protected_map.hpp"
#include "frame/core/game.hpp"

// A value that is not a number counts as 0, and a fraction is rounded to the nearest whole coin,
// so 12.6 gives 13.
int CoinFileRead::amount() const {
  auto it = map.find("amount");
  if (it == map.end() || !it->is_number()) return 0;
  return static_cast<int>(std::llround(it->get<double>()));
}

CoinFileRead readCoinFile(Game& game) {
  CoinFileRead r;
  engine::ProtectedMap::Status status = engine::ProtectedMap::Status::Missing;
  auto map = engine::ProtectedMap::load(game.files(), kCoinFile, &status);
  switch (status) {
    case engine::ProtectedMap::Status::Ok:
      r.state = CoinFileRead::State::Ok;
      r.map = std::move(*map);
      break;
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

bool addToCoinFile(Game& game, int delta) {
  CoinFileRead r = readCoinFile(game);
  if (r.state == CoinFileRead::State::Blocked) return false;
  if (r.state != CoinFileRead::State::Ok) r.map = nlohmann::json::object();
  return storeAmount(game, r, r.amount() + delta);
}

bool coinsSpend(Game& game, int cost) {
  Globals& g = game.globals;
  // The cost is held against the balance in memory, so coins in flight cannot be spent: with 10
  // landed and 15 on file, a cost of 12 is refused. A negative cost would add coins.
  if (cost < 0 || g.coins < cost) return false;
  CoinFileRead r = readCoinFile(game);
  if (r.state == CoinFileRead::State::Blocked) return false;
  if (r.state != CoinFileRead::State::Ok) r.map = nlohmann::json::object();
  // A purchase that cannot be saved does not happen: the coins would come back at the next start.
  if (!storeAmount(game, r, r.amount() - cost)) return false;
  // Lowered after the save by the same cost: 15 on file and 10 in memory become 7 and 2 for a cost
  // of 8, leaving the 5 in flight.
  g.coins -= cost;
  return true;
}
