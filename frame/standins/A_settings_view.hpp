#pragma once
// Stand-in until the real one lands.
// The settings and view globals read by the widgets: replace standin::X(game) by g().X.
#include "frame/core/game.hpp"

namespace standin {
inline int run_count(const Game&) { return 1; }
inline bool sound(const Game&) { return true; }
inline float view_x(Game& game) { return game.view().x; }
inline float view_y(Game& game) { return game.view().y; }
inline float display_w(Game& game) { return game.view().w; }
inline float display_h(Game& game) { return game.view().h; }
inline float game_width(const Game&) { return 575; }
inline float game_height(const Game&) { return 1024; }
}  // namespace standin
