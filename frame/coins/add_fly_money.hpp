#pragma once
// Coin rewards: the whole reward goes into the coin file at once, and the coins fly to the coin
// counter, each adding its value to `coins` as it lands.
#include <cmath>

class Game;

// Pays count x value coins in `count` flying coins of `value` each, starting around (x, y)
// (default: the room centre), at callerDepth - 10000.
void add_fly_money(Game& game, int count = 1, int value = 1, float x = NAN, float y = NAN,
                   float spreadX = 40, float spreadY = 40, bool silent = false, int callerDepth = 0);
