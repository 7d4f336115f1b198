/*
 * Moves a coin from its start to the counter in onStep, after an optional wait ended by alarm 0.
 * Landing, sound-only coins and the end of the room all lead to finish(), the one place that pays
 * the value into memory.
 */
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"

#include <algorithm>

#include "frame/coins/coin_file.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"

// Two parabolas meeting at the middle: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
double coinFlightCurve(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

void obj_dprPrizeCoinsFly::onCreate() {
  sprite_index = loadSprite(game(), kFlyCoinSprite, kFlyCoinCache);
}

void obj_dprPrizeCoinsFly::startAfter(int frames) {
  by_delay = true;
  visible = false;
  alarm[0] = std::max(frames, 1);
}

void obj_dprPrizeCoinsFly::makeSoundOnly() {
  only_sound = true;
  visible = false;
}

void obj_dprPrizeCoinsFly::onAlarm(int index) {
  if (index != 0 || !by_delay) return;
  by_delay = false;
  if (!only_sound) visible = true;
}

void obj_dprPrizeCoinsFly::onStep() {
  if (only_sound) {
    finish();
    return;
  }
  if (by_delay) return;
  float tx = 0, ty = 0;
  if (const auto* panel = game().first<obj_CoinInfoPanel>()) {
    tx = panel->x - 40;
    ty = panel->y - 20;
  }
  fly_prog += 1.0 / fly_time;
  const double k = coinFlightCurve(fly_prog);
  x = static_cast<float>(xstart + (tx - xstart) * k);
  y = static_cast<float>(ystart + (ty - ystart) * k);
  // Repeatedly adding 1/60 can stop a hair short of 1; the tolerance avoids an extra step.
  if (fly_prog >= 1 - 1e-9) finish();
}

void obj_dprPrizeCoinsFly::onRoomEnd() { finish(); }

void obj_dprPrizeCoinsFly::finish() {
  if (ended_) return;
  ended_ = true;
  g().coins = coinSum(g().coins, value);
  snd(game(), "dh_money");
  destroy();
}
