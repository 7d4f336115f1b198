#include "dressup/photo/oDrpMainPhoto.hpp"

#include <cmath>

#include "dressup/level/oDrpData.hpp"
#include "dressup/taskbar/oDrpMainTaskBarNew.hpp"
#include "frame/sprites/loadSprite.hpp"

void oDrpMainPhoto::onCreate() {
  track_back_key = true;
  shield_ = game().sprites().fromImages({engine::Image(1, 1)}, 0, 0);
  placeShield();
}

void oDrpMainPhoto::placeShield() {
  const oDrpMainTaskBarNew* bar = game().first<oDrpMainTaskBarNew>();
  // Without a category bar there is nothing to hold off: no touch area at all.
  if (!bar || !shield_.valid()) {
    mask_index = {};
    return;
  }
  mask_index = shield_;
  // The box in picture pixels relative to the instance (origin 0, scale 1); right and bottom are
  // the last pixels inside.
  game().sprites().setBbox(shield_, static_cast<int>(std::floor(bar->leftBorder - x)),
                           static_cast<int>(std::floor(bar->topBorder - y)),
                           static_cast<int>(std::ceil(bar->rightBorder - x)) - 1,
                           static_cast<int>(std::ceil(bar->bottomBorder - y)) - 1);
}

void oDrpMainPhoto::freeShield() {
  if (!shield_.valid()) return;
  mask_index = {};
  sprite_delete_safe(game(), shield_);
  shield_ = {};
}

void oDrpMainPhoto::onDraw() {
  const oDrpData* data = game().first<oDrpData>();
  if (!data) return;
  game().graphics().drawSprite(data->spLevelBackground, 0, x, y, 1, 1, 0, engine::c_white,
                               image_alpha);
}
