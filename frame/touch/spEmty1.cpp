/*
 * Keeps one shared sprite, remade whenever its stored id stops existing.
 */
#include "frame/touch/spEmty1.hpp"

engine::SpriteId spEmty1(Game& game) {
  engine::SpriteId& id = game.globals.spEmty1;
  if (!game.sprites().exists(id)) id = game.sprites().fromImages({engine::Image(1, 1)}, 0, 0);
  return id;
}
