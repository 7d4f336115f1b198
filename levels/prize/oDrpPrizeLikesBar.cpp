/*
 * Shows the likes gathered so far as a number and as a partly drawn picture. The target and the
 * starting value are copied from the controller once, at creation; after that the bar changes only
 * through fnAddLike and fnUpdateProgressBar, which derive both the text and the fill from
 * currentValue. The controller's total is raised as soon as a flight is planned, so the bar may
 * lag behind it until the hearts land.
 */
#include "levels/prize/oDrpPrizeLikesBar.hpp"

#include <algorithm>

#include "frame/sprites/loadSprite.hpp"
#include "levels/gift/oDrpPrizePrizeBtn.hpp"
#include "levels/prize/oDrpPrizeController.hpp"

namespace {
constexpr float kHeartOffset = 200 * oDrpPrizeLikesBar::kScale;
constexpr float kTextScale = 0.35f * oDrpPrizeLikesBar::kScale;
}  // namespace

void oDrpPrizeLikesBar::onCreate() {
  Game& game = this->game();
  spHeart = loadSprite(game, "sprites/miniGames/dressup/prize/heart.png", "spMgDrpMainPrizeHeart");
  spBarEmpty = loadSprite(game, "sprites/miniGames/dressup/prize/barEmpty.png",
                          "spMgDrpMainPrizeBarEmpty");
  spBarFull =
      loadSprite(game, "sprites/miniGames/dressup/prize/barFull.png", "spMgDrpMainPrizeBarFull");
  image_xscale = image_yscale = kScale;
  if (const oDrpPrizeController* c = game.first<oDrpPrizeController>()) {
    target_ = c->likesForPrize;
    currentValue = c->currentLikes;
  }
  const engine::SpriteInfo* full = game.sprites().info(spBarFull);
  // A full picture 300 pixels wide with a target of 30 gives 10 pixels per like; a missing picture
  // or a target of 0 gives 0.
  pixelsByLike = full && target_ > 0 ? static_cast<float>(full->width) / target_ : 0;
  giftBox = game.create<oDrpPrizePrizeBtn>(x, y, depth() - 5).id();
  alarm[0] = 1;
}

void oDrpPrizeLikesBar::onAlarm(int index) {
  if (index == 0) fnUpdateProgressBar(currentValue);
}

void oDrpPrizeLikesBar::fnUpdateProgressBar(int value) {
  currentValue = value;
  // Only the text is limited: 32 likes of 30 read "30 / 30" while currentValue stays 32. The inner
  // max keeps the upper bound from falling below 0, which std::clamp does not allow.
  text = std::to_string(std::clamp(value, 0, std::max(target_, 0))) + " / " +
         std::to_string(target_);
  if (target_ > 0) {
    // May run past the picture's width or below 0; onDraw limits it.
    fullBarCurrentDrawPart = value * pixelsByLike;
  } else {
    // Nothing to reach: the bar is full from the start.
    const engine::SpriteInfo* full = game().sprites().info(spBarFull);
    fullBarCurrentDrawPart = full ? static_cast<float>(full->width) : 0;
  }
}

void oDrpPrizeLikesBar::fnAddLike(int amount) { fnUpdateProgressBar(currentValue + amount); }

void oDrpPrizeLikesBar::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  gfx.drawSprite(spBarEmpty, 0, x, y, kScale, kScale);
  const engine::SpriteInfo* empty = game.sprites().info(spBarEmpty);
  const engine::SpriteInfo* full = game.sprites().info(spBarFull);
  if (empty && full) {
    // Still in unscaled picture pixels, since it selects how much of the picture to take; kScale
    // is applied when that part is drawn.
    const float part = std::clamp(fullBarCurrentDrawPart, 0.0f, static_cast<float>(full->width));
    // The part is placed by its top left corner: half the empty bar's width left of x and half the
    // full bar's height above y, so it grows rightwards from the empty bar's left end.
    if (part > 0)
      gfx.drawSpritePart(spBarFull, 0, 0, 0, part, static_cast<float>(full->height),
                         x - empty->width * kScale / 2, y - full->height * kScale / 2, kScale,
                         kScale);
  }
  gfx.drawSprite(spHeart, 0, x - kHeartOffset, y, kScale, kScale);
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  centred.xscale = centred.yscale = kTextScale;
  if (gfx.fontExists(g().font)) gfx.drawText(g().font, x, y, text, engine::c_white, 1, centred);
}
