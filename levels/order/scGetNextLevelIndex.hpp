#pragma once
// Stand-in until the real one lands: the index of the level after (series, index), the current
// level by default (see scGetNextLevelSeria).
#include "levels/order/scGetNextLevelSeria.hpp"

inline int scGetNextLevelIndex(const Game& game, int series, int index) {
  return nextLevelExists(game, series, index + 1) ? index + 1 : 0;
}

inline int scGetNextLevelIndex(const Game& game) {
  return scGetNextLevelIndex(game, game.globals.levelSeria, game.globals.levelIndex);
}
