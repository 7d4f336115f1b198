#pragma once
// The saved coin balance "SavedData/CoinsAmount.json": a protected key-value map with one key,
// "amount", the balance including the coins still in flight.
#include <string_view>

#include <nlohmann/json.hpp>

class Game;

inline constexpr std::string_view kCoinFile = "SavedData/CoinsAmount.json";

struct CoinFileRead {
  enum class State {
    Ok,         // the map was read
    Missing,    // there is no coin file
    KeptAside,  // a coin file that could not be read was moved to "<file>.bad" (and reported)
    Blocked,    // a coin file that could not be read is still in the way: it must not be replaced
  };
  State state = State::Missing;
  nlohmann::json map = nlohmann::json::object();
  // The stored amount (0 when the key is missing or there is no usable file).
  int amount() const;
};

// Reads the coin file. A file that exists but cannot be read is kept aside and reported in the
// console; when it cannot even be moved aside the state is Blocked (reported once per run).
CoinFileRead readCoinFile(Game& game);
// Start-up's coin load: `coins` = the stored amount, 0 when there is none.
void loadCoins(Game& game);
// Adds delta to the stored amount at once (a new file when there is none). False when nothing
// was written (write failure, or an unreadable file that must not be overwritten; both reported
// on the console).
bool addToCoinFile(Game& game, int delta);
// A purchase: only when `coins` covers the cost and the lower amount is saved; lowers `coins` and
// the stored amount alike, so coins still flying stay counted in the file.
[[nodiscard]] bool coinsSpend(Game& game, int cost);
