#pragma once
// The saved coin balance "SavedData/CoinsAmount.json": a protected key-value map with one key,
// "amount", the balance including the coins still in flight.
#include <climits>
#include <string_view>

#include <nlohmann/json.hpp>

class Game;

inline constexpr std::string_view kCoinFile = "SavedData/CoinsAmount.json";
// A balance is a whole number from 0 to kMaxCoins; a stored amount outside that is damage.
inline constexpr int kMaxCoins = INT_MAX;

// a + b kept within 0..kMaxCoins: sums of coins never overflow nor go below nothing.
int coinSum(long long a, long long b);

struct CoinFileRead {
  enum class State {
    Ok,         // the map was read
    Missing,    // there is no coin file
    KeptAside,  // a coin file that could not be read, or whose amount is no balance (negative,
                // too big, not a number), was moved to "<file>.bad" (and reported)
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
// Adds delta to the stored amount at once (a new file when there is none), kept within
// 0..kMaxCoins. False when nothing was written (write failure, or an unreadable file that must
// not be overwritten; both reported on the console).
// Other keys of the map are kept; `alsoStore` sets more of them in the same write.
[[nodiscard]] bool addToCoinFile(Game& game, int delta,
                                 const nlohmann::json& alsoStore = nlohmann::json::object());
// The values of the coins still flying: counted in the file, not yet in `coins`.
long long coinsInFlight(Game& game);
// A purchase: only when `coins` covers the cost and the lower balance is saved. The file then
// holds the new `coins` plus the coins still flying, so it keeps the whole balance whatever it
// held before (coins counted in memory only are saved with it); its other keys are kept.
[[nodiscard]] bool coinsSpend(Game& game, int cost);
