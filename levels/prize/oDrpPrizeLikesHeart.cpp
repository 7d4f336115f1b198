/*
 * Counts a given amount of likes up on the heart and sends them to the bar in two flights.
 * fnRunHeartsAnimation splits the amount, raises the controller's totals at once and notes the
 * frames at which things are due; onStep carries each out when its frame comes and resets a
 * finished one to 0.
 */
#include "levels/prize/oDrpPrizeLikesHeart.hpp"

#include <algorithm>

#include "frame/sprites/loadSprite.hpp"
#include "levels/prize/fly_likes.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizeLikesBar.hpp"

namespace {
constexpr int kCountFrames = 2;
constexpr int kHeartsDelay = 20;
}  // namespace

void oDrpPrizeLikesHeart::onCreate() {
  sprite_index = loadSprite(game(), "sprites/miniGames/dressup/prize/heartPhoto.png",
                            "spMgDrpPrizeHeartPhoto");
}

void oDrpPrizeLikesHeart::fnRunHeartsAnimation(int amount) {
  // This replaces the goal, while likesNumberDraw keeps its value: the count goes on from the
  // number shown and does not move if that is already as high.
  generalLikes = amount;
  likesToPrize = amount;
  if (oDrpPrizeController* c = game().first<oDrpPrizeController>()) {
    // Carried likes may already stand above a target that has come down since.
    const int room = std::max(0, c->likesForPrize - c->currentLikes);
    // With a target of 30, 22 likes so far and an amount of 12, the room is 8: 8 go to the prize
    // and 4 beyond it.
    likesToPrize = std::clamp(amount, 0, room);
    likesToSuperprize = amount - likesToPrize;
    // Raised before any heart flies, so that a tag counting its likes meanwhile sees only the room
    // that is left.
    c->currentLikes += likesToPrize;
    c->currentSuperLikes += likesToSuperprize;
  } else {
    likesToSuperprize = 0;
  }
  const std::uint64_t now = game().frameCount();
  countAt_ = now + 1;
  prizeHeartsAt_ = likesToPrize > 0 ? now + kHeartsDelay : 0;
  // Two frames are allowed for each heart of the first flight: after 8 of them the second starts
  // at 20 + 16 = 36 frames.
  superHeartsAt_ = likesToSuperprize > 0 ? now + kHeartsDelay + 2 * likesToPrize : 0;
}

void oDrpPrizeLikesHeart::onStep() {
  Game& game = this->game();
  const std::uint64_t now = game.frameCount();
  if (countAt_ && now >= countAt_) {
    if (likesNumberDraw < generalLikes) {
      // Steps of two with a single one for an odd rest: 5 likes show as 2, 4, 5.
      likesNumberDraw += generalLikes - likesNumberDraw > 1 ? 2 : 1;
      currentScale = currentScale == kStartScale ? kAnimScale : kStartScale;
      countAt_ = now + kCountFrames;
    } else {
      countAt_ = 0;
    }
  }
  // Each landing heart counts on the bar only.
  auto onBar = [&game](int value) {
    // The bar is looked up at each landing, because it may not exist at that moment.
    if (auto* bar = game.first<oDrpPrizeLikesBar>()) bar->fnAddLike(value);
  };
  if (prizeHeartsAt_ && now >= prizeHeartsAt_) {
    prizeHeartsAt_ = 0;
    flyLikesToBar(game, x, y, likesToPrize, onBar);
  }
  if (superHeartsAt_ && now >= superHeartsAt_) {
    superHeartsAt_ = 0;
    flyLikesToBar(game, x, y, likesToSuperprize, onBar);
  }
}

void oDrpPrizeLikesHeart::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  const float scale = baseScale * currentScale;
  gfx.drawSprite(sprite_index, 0, x, y, scale, scale);
  if (!gfx.fontExists(g().font)) return;
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  centred.xscale = centred.yscale = 0.5f * scale;
  gfx.drawText(g().font, x, y, std::to_string(likesNumberDraw), engine::c_white, 1, centred);
}
