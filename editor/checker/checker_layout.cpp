/*
 * Computes the checker's anchor points from the camera globals afresh on each call.
 */
#include "editor/checker/checker_layout.hpp"

#include "frame/core/game.hpp"

float checkerBaseX(Game& game) { return game.globals.view_x + game.globals.game_width / 2; }

float checkerBodyY(Game& game) {
  return game.globals.view_y + game.globals.game_height / 2 + kBodyViewDy;
}
