/*
 * Draws three layers behind the girl, back to front: level picture, room, carpet. Creation obtains
 * the pictures and sets two alarms; one places the carpet, the other raises a flag that lets each
 * later step add to the level picture's alpha until it reaches 1.
 */
#include "dressup/background/oDrpMainBackground.hpp"

#include <algorithm>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/oDrpData.hpp"
#include "frame/sprites/loadSprite.hpp"

void oDrpMainBackground::onCreate() {
  image_xscale = image_yscale = 1;
  if (const oDrpData* data = game().first<oDrpData>()) spBackground = data->spLevelBackground;
  backgroundAlpha = 0;
  carpetOffsetY = 100;
  room_ = loadSprite(game(), kBackRoomFile, "spMgDrpMainBackRoom");
  carpet_ = loadSprite(game(), kBackRoomCarpetFile, "spMgDrpMainBackRoomCarpet");
  // Delays the lookup of the girl's start height until after creation; if no girl or no height is
  // found then, the offset stays at 100.
  alarm[0] = 1;
  alarm[1] = 2 * engine::kRoomSpeed;
}

void oDrpMainBackground::onAlarm(int index) {
  if (index == 0) {
    // The carpet lies at the girl's feet as the dress-up layout placed her.
    if (const oDrpGirl* girl = game().first<oDrpGirl>(); girl && girl->startY)
      carpetOffsetY = *girl->startY - y;
  } else if (index == 1) {
    // The fade takes 20 steps from here: after the fifth, alpha is 5 / 20 = 0.25.
    fading_ = true;
  }
}

void oDrpMainBackground::onStep() {
  // 0.05 a frame, counted in whole steps so that the twentieth reaches 1 exactly.
  if (fading_ && fadeSteps_ < kFadeSteps)
    backgroundAlpha = std::min(1.0f, ++fadeSteps_ / float(kFadeSteps));
}

void oDrpMainBackground::onDraw() {
  engine::Graphics& gfx = game().graphics();
  engine::SpriteStore& sprites = game().sprites();
  if (sprites.exists(spBackground))
    gfx.drawSprite(spBackground, 0, x, y - 300, 0.8f * image_xscale, 0.8f * image_yscale, 0,
                   engine::c_white, backgroundAlpha);
  if (sprites.exists(room_)) gfx.drawSprite(room_, 0, x, y, image_xscale, image_yscale);
  if (sprites.exists(carpet_))
    gfx.drawSprite(carpet_, 0, x, y + carpetOffsetY, image_xscale, image_yscale);
}
