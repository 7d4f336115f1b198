#pragma once
// The game's debug output on the debug console.
#include <string_view>

class Game;

// One line of debug output.
void dlog(Game& game, std::string_view message);
// The message between two lines of "===============".
void debugLog(Game& game, std::string_view message);
