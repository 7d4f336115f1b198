#include "frame/coins/coin_file.hpp"

#include <cmath>
#include <string>

#include "engine/data/protected_map.hpp"
#include "frame/core/game.hpp"

int CoinFileRead::amount() const {
  auto it = map.find("amount");
  if (it == map.end() || !it->is_number()) return 0;
  return static_cast<int>(std::llround(it->get<double>()));
}

CoinFileRead readCoinFile(Game& game) {
  engine::Files& files = game.files();
  CoinFileRead r;
  engine::ProtectedMap::Status status = engine::ProtectedMap::Status::Missing;
  auto map = engine::ProtectedMap::load(files, kCoinFile, &status);
  if (map) {
    r.state = CoinFileRead::State::Ok;
    r.map = std::move(*map);
    return r;
  }
  if (!files.existsInSave(kCoinFile)) {
    // Missing, or damaged and already moved aside by the map loader.
    if (status == engine::ProtectedMap::Status::Corrupt) {
      r.state = CoinFileRead::State::KeptAside;
      game.console().line("coins: " + std::string(kCoinFile) +
                          " could not be read; kept aside as " + std::string(kCoinFile) + ".bad");
    }
    return r;
  }
  // The file is there but could not be read (or could not be moved aside by the loader).
  if (files.keepAside(kCoinFile)) {
    r.state = CoinFileRead::State::KeptAside;
    game.console().line("coins: " + std::string(kCoinFile) + " could not be read; kept aside as " +
                        std::string(kCoinFile) + ".bad");
    return r;
  }
  r.state = CoinFileRead::State::Blocked;
  if (!game.globals.coinFileBlockedReported) {
    game.globals.coinFileBlockedReported = true;
    game.console().line("coins: " + std::string(kCoinFile) +
                        " could not be read nor kept aside; the balance is not saved");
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
  return engine::ProtectedMap::save(game.files(), kCoinFile, r.map);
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
  if (cost < 0 || g.coins < cost) return false;
  CoinFileRead r = readCoinFile(game);
  if (r.state == CoinFileRead::State::Blocked) return false;
  if (r.state != CoinFileRead::State::Ok) r.map = nlohmann::json::object();
  g.coins -= cost;
  storeAmount(game, r, r.amount() - cost);
  return true;
}
