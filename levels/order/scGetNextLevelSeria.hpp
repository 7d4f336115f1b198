#pragma once
// Stand-in until the real one lands: the series of the level after (series, index), the current
// level by default. The level after is (series, index + 1) when it exists, else the next series'
// first level when it exists (with series 6 switched off, the level after series 5 is (0, 0)),
// else (0, 0).
#include "frame/core/game.hpp"

inline bool nextLevelExists(const Game& game, int series, int index) {
  return game.globals.levelsData.contains(levelKey(series, index));
}

inline int scGetNextLevelSeria(const Game& game, int series, int index) {
  const Globals& g = game.globals;
  if (nextLevelExists(game, series, index + 1)) return series;
  if (nextLevelExists(game, series + 1, 0)) {
    if (g.is_winter_disabled && series != kNone && series + 1 == 6) return 0;
    return series + 1;
  }
  return 0;
}

inline int scGetNextLevelSeria(const Game& game) {
  return scGetNextLevelSeria(game, game.globals.levelSeria, game.globals.levelIndex);
}
