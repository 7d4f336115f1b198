/*
 * Loads the picture under its cache name and scales both axes alike.
 */
#include "frame/dialogs/dialog_button.hpp"

#include "frame/sprites/loadSprite.hpp"

void DialogButton::setPicture(std::string_view path, std::string_view cacheName, float scale) {
  sprite_index = loadSprite(game(), path, cacheName);
  image_xscale = image_yscale = scale;
}
