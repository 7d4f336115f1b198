/*
 * Shows a prize box that opens without being tapped. It waits at its small scale until
 * fnStartFlight hands it a path, then flies and grows at once; the end of the flight opens it and
 * starts the countdown to the controller's next stage. Ribbon and circle are separate instances
 * that copy its place, scale and visibility each step.
 */
#include "levels/giftbox/oDrpPrizePrizeBtn.hpp"

#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizeDecorCircle.hpp"
#include "levels/prize/oDrpPrizeDecorLenta.hpp"

namespace {
constexpr float kFullScale = 0.6f;
constexpr float kGrowStep = 0.027f;
constexpr int kGrowAlarm = 0, kGoOnAlarm = 1;
constexpr int kGoOnFrames = 65;
}  // namespace

void oDrpPrizePrizeBtn::onCreate() {
  Game& game = this->game();
  // Presses are off from the start, as the end of the flight does the opening.
  mt_enable = false;
  const engine::SpriteId look = loadSprite(
      game, "sprites/miniGames/dressup/prize/animation/gift.json", "spMgDrpMainPrizePrizeAnimation");
  if (auto data = skeletonOfSprite(game, look)) {
    skeleton_ = std::make_unique<engine::SkeletonInstance>(std::move(data));
    skeleton_->setSkin("pink");
    skeleton_->play("idle_ws");
  }
  image_xscale = image_yscale = kWaitScale;
  x += 370 * kWaitScale;
  oLenta = game.create<oDrpPrizeDecorLenta>(x, y, depth() - 5).id();
  auto& circle = game.create<oDrpPrizeDecorCircle>(x, y, depth() + 5);
  circle.skin = "pink";
  oCircle = circle.id();
}

void oDrpPrizePrizeBtn::fnStartFlight(engine::Path flightPath) {
  // The path is stored before the follower takes its address; the parameter itself would be gone
  // after the return.
  path = std::move(flightPath);
  follower_.start(&path, kFlightSpeed, engine::PathEnd::Stop, true, x, y);
  alarm[kGrowAlarm] = 1;
}

void oDrpPrizePrizeBtn::onAlarm(int index) {
  if (index == kGrowAlarm) {
    const float next = image_xscale + kGrowStep;
    // Growth is capped at exactly 0.6: a step from 0.593 would give 0.62. The timer is armed again
    // only below that.
    image_xscale = image_yscale = next < kFullScale ? next : kFullScale;
    if (next < kFullScale) alarm[kGrowAlarm] = 1;
  } else if (index == kGoOnAlarm) {
    // The controller is looked up when the timer fires, so one that has gone by then is passed
    // over.
    if (auto* screen = game().first<oDrpPrizeController>())
      screen->alarm[oDrpPrizeController::kGoOnAlarm] = 1;
  }
}

void oDrpPrizePrizeBtn::onStep() {
  Game& game = this->game();
  if (follower_.active()) {
    const bool ended = follower_.step();
    x = follower_.x();
    y = follower_.y();
    if (ended) {
      // Stopping makes the follower inactive, so the opening and its timer are started only once
      // per flight.
      follower_.stop();
      if (skeleton_) skeleton_->play("open");
      for (engine::InstanceId id : {oLenta, oCircle})
        if (auto* d = game.get<PrizeSkeletonDecor>(id)) d->fnSetAnimation("open");
      // The 65 frames count from the start of the opening, not from its end.
      alarm[kGoOnAlarm] = kGoOnFrames;
    }
  }
  // Advanced after the flight code, so "open" already moves on in the step that starts it.
  if (skeleton_) skeleton_->update(1);
  for (engine::InstanceId id : {oLenta, oCircle})
    if (engine::Instance* d = game.find(id)) {
      d->x = x;
      d->y = y;
      d->image_xscale = image_xscale;
      d->image_yscale = image_yscale;
      d->visible = visible;
    }
}

void oDrpPrizePrizeBtn::onDestroy() {
  for (engine::InstanceId id : {oLenta, oCircle})
    if (engine::Instance* d = game().find(id)) d->destroy();
}

void oDrpPrizePrizeBtn::onDraw() {
  // Without a skeleton nothing is drawn, yet the flight and the timers still run, so the prize
  // screen goes on.
  if (!skeleton_) return;
  engine::SkeletonDrawParams p;
  p.x = x;
  p.y = y;
  p.xscale = image_xscale;
  p.yscale = image_yscale;
  skeleton_->draw(game().graphics(), p);
}
