/*
 * Hands out two sprites whose ids live in the game's globals: the first call loads, later calls
 * return the stored id while the sprite store still knows it. A failed load puts a substitute's id
 * in the same place, so callers can draw without checking. Freeing resets both ids, which makes
 * the next call load again.
 */
#include "dressup/girl/girl_sprites.hpp"

#include <string>

#include "frame/assets/asset_manifest.hpp"
#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"
#include "frame/utils/dlog.hpp"

engine::SpriteId spMainGirl(Game& game) {
  engine::SpriteId& id = game.globals.spMainGirl;
  if (game.sprites().exists(id)) return id;
  const std::string path = assets::girlSkeletonPath();
  id = loadSkeletonSprite(game, path);
  if (!game.sprites().exists(id)) {
    dlog(game, std::string(kSpriteLoadError) + path);
    id = skeletonFake(game);
  }
  return id;
}

engine::SpriteId spMainGirlShadow(Game& game) {
  engine::SpriteId& id = game.globals.spMainGirlShadow;
  if (game.sprites().exists(id)) return id;
  constexpr int kFrames = 6;
  engine::SpriteStore& store = game.sprites();
  id = store.loadStrip(game.files(), assets::resourceSpritePath({"spMainGirlShadow", kFrames}),
                       kFrames, 0, 0);
  // No info means the strip did not load. A frame of 200 by 60 gets its origin at 100, 30.
  if (const engine::SpriteInfo* info = store.info(id)) {
    store.setOrigin(id, info->width / 2.0f, info->height / 2.0f);
  } else {
    dlog(game,
         std::string(kSpriteLoadError) + assets::resourceSpritePath({"spMainGirlShadow", kFrames}));
    id = sprEmpty1px(game);
  }
  return id;
}

void freeGirlSprites(Game& game) {
  for (engine::SpriteId* id : {&game.globals.spMainGirl, &game.globals.spMainGirlShadow}) {
    // The shared empty pixel stands in for a missing shadow; it stays.
    if (*id != game.globals.spr_empty_1px) sprite_delete_safe(game, *id);
    *id = engine::kNoSprite;
  }
}
