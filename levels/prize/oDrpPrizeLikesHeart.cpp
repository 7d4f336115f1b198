#include "levels/prize/oDrpPrizeLikesHeart.hpp"

#include <algorithm>

#include "frame/sprites/loadSprite.hpp"
#include "levels/prize/fly_likes.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizeLikesBar.hpp"

namespace {
constexpr int kCountAlarm = 0, kPrizeHeartsAlarm = 1, kSuperHeartsAlarm = 2;
constexpr int kCountFrames = 2;
constexpr int kHeartsDelay = 20;
}  // namespace

void oDrpPrizeLikesHeart::onCreate() {
  sprite_index = loadSprite(game(), "sprites/miniGames/dressup/prize/heartPhoto.png",
                            "spMgDrpPrizeHeartPhoto");
}

void oDrpPrizeLikesHeart::fnRunHeartsAnimation(int amount) {
  generalLikes = amount;
  likesToPrize = amount;
  if (oDrpPrizeController* c = game().first<oDrpPrizeController>()) {
    // Carried likes may already stand above a target that has come down since.
    const int room = std::max(0, c->likesForPrize - c->currentLikes);
    likesToPrize = std::clamp(amount, 0, room);
    likesToSuperprize = amount - likesToPrize;
    c->currentLikes += likesToPrize;
    c->currentSuperLikes += likesToSuperprize;
  } else {
    likesToSuperprize = 0;
  }
  alarm[kCountAlarm] = 1;
  if (likesToPrize > 0) alarm[kPrizeHeartsAlarm] = kHeartsDelay;
  if (likesToSuperprize > 0) alarm[kSuperHeartsAlarm] = kHeartsDelay + 2 * likesToPrize;
}

void oDrpPrizeLikesHeart::onAlarm(int index) {
  Game& game = this->game();
  if (index == kCountAlarm) {
    if (likesNumberDraw >= generalLikes) return;
    likesNumberDraw += generalLikes - likesNumberDraw > 1 ? 2 : 1;
    currentScale = currentScale == kStartScale ? kAnimScale : kStartScale;
    alarm[kCountAlarm] = kCountFrames;
  } else if (index == kPrizeHeartsAlarm || index == kSuperHeartsAlarm) {
    const int likes = index == kPrizeHeartsAlarm ? likesToPrize : likesToSuperprize;
    flyLikesToBar(game, x, y, likes, [&game](int value) {
      if (auto* bar = game.first<oDrpPrizeLikesBar>()) bar->fnAddLike(value);
    });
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
