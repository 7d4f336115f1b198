/*
 * Loads a button's picture, turns its text into a sprite and draws the one over the other; the
 * offline check shared by outward links stands beside it.
 */
#include "gates/parental/pc_button.hpp"

#include <algorithm>

#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/sprites/loadSprite.hpp"

void PcButton::setPicture(std::string_view path, std::string_view cacheName, float scale) {
  sprite_index = loadSprite(game(), path, cacheName);
  image_xscale = image_yscale = scale;
}

void PcButton::setLabel(std::string_view text, int size, int style, int width) {
  label.set(game(), text, size, style, width);
}

void PcButton::drawLabel() {
  if (!label.id().valid()) return;
  engine::SpriteStore& store = game().sprites();
  float fit = 1;
  const engine::SpriteInfo* text = store.info(label.id());
  const engine::SpriteInfo* picture = store.info(sprite_index);
  if (text && picture) {
    // The box edges are inclusive, hence the + 1: edges 10 and 249 make 240. On a 300 by 100
    // picture, ink of 240 by 50 gives min(1, 180 / 240, 80 / 50) = 0.75, used on both axes so the
    // letters keep their proportions.
    const float inkW = static_cast<float>(text->bboxRight + 1 - text->bboxLeft);
    const float inkH = static_cast<float>(text->bboxBottom + 1 - text->bboxTop);
    if (inkW > 0 && inkH > 0)
      fit = std::min({1.0f, picture->width * kLabelWidthShare / inkW,
                      picture->height * kLabelHeightShare / inkH});
  }
  game().graphics().drawSprite(label.id(), 0, x, y, image_xscale * fit, image_yscale * fit, 0,
                               labelColour, image_alpha);
}

void PcButton::onDraw() {
  drawSelf();
  drawLabel();
}

oDlgNoInetController* openNoInternetIfOffline(Game& game) {
  if (game.profile().network) return nullptr;
  const engine::RoomDef& room = game.roomDef(game.room());
  return &game.create<oDlgNoInetController>(room.width / 2.0f, room.height / 2.0f, 0);
}
