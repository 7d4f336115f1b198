// Stand-in until the real one lands.
#include "frame/sprites/loadSprite.hpp"

#include "frame/core/game.hpp"

engine::SpriteId loadSprite(Game& game, std::string_view path, std::string_view) {
  engine::SpriteId id = game.sprites().loadPng(game.files(), path);
  // The origin moves only when the store has info on the id; a picture 101 pixels wide gets an x
  // origin of 50.5. The id is returned either way.
  if (const engine::SpriteInfo* info = game.sprites().info(id))
    game.sprites().setOrigin(id, info->width / 2.0f, info->height / 2.0f);
  return id;
}

void sprite_delete_safe(Game& game, engine::SpriteId sprite) { game.sprites().remove(sprite); }

void FreeRes(Game&) {}
