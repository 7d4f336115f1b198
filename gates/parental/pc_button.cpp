/*
 * Loads a button's picture and renders its label text to a sprite, then draws both from the same
 * position, scale and alpha, so animating the button carries its label along.
 */
#include "gates/parental/pc_button.hpp"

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
  // A button whose label was not set has no valid label sprite and draws its picture alone.
  if (!label.id().valid()) return;
  game().graphics().drawSprite(label.id(), 0, x, y, image_xscale, image_yscale, 0, labelColour,
                               image_alpha);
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
