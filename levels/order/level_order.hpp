#pragma once
// The level after a level: the next one of its series, else the first of the next series, else
// the very first level. A level exists when `levelsData` holds a record under its key; a missing
// record ends its series. Completion plays no part (the task screen's level object skips
// completed levels). Series 6 is left out while `is_winter_disabled` is set.
class Game;

// The series of the level after (series, index); without arguments, after the current level.
int scGetNextLevelSeria(const Game& game, int series, int index);
int scGetNextLevelSeria(const Game& game);
// The index of the level after (series, index); without arguments, after the current level.
int scGetNextLevelIndex(const Game& game, int series, int index);
int scGetNextLevelIndex(const Game& game);
