#include "dressup/photo/oDrpMainPhoto.hpp"

#include "dressup/level/oDrpData.hpp"

void oDrpMainPhoto::onDraw() {
  const oDrpData* data = game().first<oDrpData>();
  if (!data) return;
  game().graphics().drawSprite(data->spLevelBackground, 0, x, y, 1, 1, 0, engine::c_white,
                               image_alpha);
}
