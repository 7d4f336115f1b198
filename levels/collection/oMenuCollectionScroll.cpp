/*
 * Adds a band and a runner to the vertical scroll view. Pictures load at creation, but sizes wait
 * for timer 0, when the window has set the band's corner and created the rows. While N is 0 the
 * runner neither moves nor is drawn.
 */
#include "levels/collection/oMenuCollectionScroll.hpp"

#include <algorithm>
#include <cmath>

#include "frame/sprites/loadSprite.hpp"
#include "levels/collection/oCollectiblesBar.hpp"

namespace {

float widthOf(Game& game, engine::SpriteId s) {
  const engine::SpriteInfo* info = game.sprites().info(s);
  return info ? static_cast<float>(info->width) : 0;
}

// Draws a sprite stretched to w x h with its top-left corner at (x, y).
void drawStretched(Game& game, engine::SpriteId s, float x, float y, float w, float h) {
  const engine::SpriteInfo* info = game.sprites().info(s);
  if (!info || info->width <= 0 || info->height <= 0) return;
  const float xs = w / static_cast<float>(info->width), ys = h / static_cast<float>(info->height);
  // The origin is scaled too, so the corner lands on (x, y): an origin of 20 at scale 2 shifts the
  // drawing point by 40.
  game.graphics().drawSprite(s, 0, x + info->xorigin * xs, y + info->yorigin * ys, xs, ys);
}

}  // namespace

void oMenuCollectionScroll::onCreate() {
  oScrollVertical::onCreate();
  spBand = loadSprite(game(), "sprites/menu/scrollBand.png", "spMenuScrollBand");
  spRunner = loadSprite(game(), "sprites/menu/scrollRunner.png", "spMenuScrollRunner");
}

void oMenuCollectionScroll::onAlarm(int index) {
  oScrollVertical::onAlarm(index);
  if (index != 0) return;
  N = static_cast<int>(game().count<oCollectiblesBar>());
  bandW = widthOf(game(), spBand);
  bandH = 0.8f * image_yscale;  // the area's height
  runnerX = bandX + 2;
  runnerY = bandY + 2;
  runnerW = widthOf(game(), spRunner);
  // More rows make a shorter runner: for a band 500 high, 16 rows give 500 * 0.5 * 0.8 = 200.
  runnerH = N > 0 ? bandH * (8.0f / static_cast<float>(N)) * 0.8f : 0;
}

void oMenuCollectionScroll::onStep() {
  oScrollVertical::onStep();
  if (N <= 0) return;
  float s = 0;
  if (down) s = y_dif;
  else if (std::fabs(avg_spd) > 1) s = avg_spd;
  runnerY -= s * (8.3f / static_cast<float>(N)) * 0.97f;
  // With 4 rows the runner is longer than the band; the max keeps the upper bound from falling
  // below the lower one, which std::clamp requires, and pins the runner at the top.
  runnerY = std::clamp(runnerY, bandY + 2, std::max(bandY + 2, bandY + bandH - runnerH - 2));
}

void oMenuCollectionScroll::onDraw() {
  if (N <= 0) return;
  drawStretched(game(), spBand, bandX - 50, bandY + 100, 0.8f * bandW, bandH);
  drawStretched(game(), spRunner, runnerX - 48.5f, runnerY + 100, 0.9f * runnerW, runnerH);
}
