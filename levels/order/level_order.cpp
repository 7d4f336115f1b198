/*
 * Finds the level that follows another by probing the level records. Both public functions take
 * their half of the answer from the same search, so series and index match as long as the globals
 * stay unchanged between the two calls.
 */
#include "levels/order/level_order.hpp"

#include <utility>

#include "frame/core/game.hpp"

namespace {

constexpr int kWinterSeries = 6;

bool levelExists(const Game& game, int series, int index) {
  return game.globals.levelsData.contains(levelKey(series, index));
}

std::pair<int, int> nextLevel(const Game& game, int series, int index) {
  if (levelExists(game, series, index + 1)) return {series, index + 1};
  if (levelExists(game, series + 1, 0)) {
    // With the flag set, the last level of series 5 leads to (0, 0); series 7 is not tried.
    if (game.globals.is_winter_disabled && series != kNone && series + 1 == kWinterSeries)
      return {0, 0};
    return {series + 1, 0};
  }
  return {0, 0};
}

}  // namespace

int scGetNextLevelSeria(const Game& game, int series, int index) {
  return nextLevel(game, series, index).first;
}

int scGetNextLevelSeria(const Game& game) {
  return scGetNextLevelSeria(game, game.globals.levelSeria, game.globals.levelIndex);
}

int scGetNextLevelIndex(const Game& game, int series, int index) {
  return nextLevel(game, series, index).second;
}

int scGetNextLevelIndex(const Game& game) {
  return scGetNextLevelIndex(game, game.globals.levelSeria, game.globals.levelIndex);
}
