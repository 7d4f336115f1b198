/*
 * Loads pictures and skeletons at run time and gives their memory back at a purge. loadSprite
 * answers from spriteCache while the cached handle is alive; otherwise it loads the file, caches
 * the sprite and records it in load_res. A failed load caches a shared placeholder instead, which
 * is not recorded. FreeRes deletes what load_res holds through sprite_delete_safe and then prunes
 * the cache, so a handle from loadSprite must not be kept across a purge unless it is a
 * placeholder.
 */
#include "frame/sprites/loadSprite.hpp"

#include "engine/platform/memory.hpp"
#include "frame/core/game.hpp"
#include "frame/sprites/skeleton_sprites.hpp"
#include "frame/utils/dlog.hpp"

namespace {

// A placeholder picture from the package, or a small built one when the package lacks it.
engine::SpriteId packageSprite(Game& game, std::string_view file, int size, bool visible) {
  engine::SpriteStore& store = game.sprites();
  engine::SpriteId id = store.loadPng(game.files(), file);
  if (!id.valid()) {
    engine::Image img(size, size);
    if (visible) {
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          // Doubled coordinates keep the centre of an even-sized picture in whole numbers: at size
          // 64, x runs 0 to 63 and dx runs -63 to 63. Pixels with r2 from 455 (4096 / 9) to 4096
          // are painted, a grey ring with a hole about a third as wide.
          const int dx = 2 * x - size + 1, dy = 2 * y - size + 1;
          const int r2 = dx * dx + dy * dy;
          if (r2 <= size * size && r2 >= size * size / 9) {
            std::uint8_t* p = img.at(x, y);
            p[0] = 150, p[1] = 150, p[2] = 160, p[3] = 255;
          }
        }
    }
    id = store.fromImages({img}, 0, 0);
  }
  if (const engine::SpriteInfo* info = store.info(id))
    store.setOrigin(id, info->width / 2.0f, info->height / 2.0f);
  return id;
}

bool isSkeletonPath(std::string_view path) { return path.find(".json") != std::string_view::npos; }

engine::SpriteId loadSkeleton(Game& game, std::string_view path) {
  SpriteGlobals& g = game.globals;
  // The first failure is silent and each later one is logged, so a file that fails all five
  // attempts leaves four lines.
  for (int attempt = 1; attempt <= kSkeletonLoadAttempts; ++attempt) {
    const engine::SpriteId id =
        g.skeletonLoadAttempt ? g.skeletonLoadAttempt(path) : loadSkeletonSprite(game, path);
    if (id.valid() && game.sprites().exists(id)) return id;
    if (attempt >= 2) dlog(game, std::string(kSpriteLoadError) + std::string(path));
  }
  return engine::kNoSprite;
}

}  // namespace

engine::SpriteId sprGear(Game& game) {
  SpriteGlobals& g = game.globals;
  if (!game.sprites().exists(g.spr_gear)) g.spr_gear = packageSprite(game, kGearFile, 64, true);
  return g.spr_gear;
}

engine::SpriteId skeletonFake(Game& game) {
  // An empty skeletal sprite: shows nothing wherever it is drawn.
  SpriteGlobals& g = game.globals;
  if (!game.sprites().exists(g.skeleton_fake))
    g.skeleton_fake = makeSkeletonSprite(game, engine::SkeletonData::empty());
  return g.skeleton_fake;
}

engine::SpriteId sprEmpty1px(Game& game) {
  SpriteGlobals& g = game.globals;
  if (!game.sprites().exists(g.spr_empty_1px))
    g.spr_empty_1px = packageSprite(game, kEmptyPixelFile, 1, false);
  return g.spr_empty_1px;
}

bool isPlaceholderSprite(const Game& game, engine::SpriteId sprite) {
  const SpriteGlobals& g = game.globals;
  // Before a placeholder is made its global is an invalid handle, which an invalid sprite could
  // equal; valid() rules that out.
  return sprite.valid() && (sprite == g.spr_gear || sprite == g.skeleton_fake);
}

engine::SpriteId loadSprite(Game& game, std::string_view path, std::string_view cacheName) {
  SpriteGlobals& g = game.globals;
  engine::SpriteStore& store = game.sprites();
  const std::string key(cacheName);
  // A hit depends on the cache name alone: another path under the same name gets the sprite
  // already cached. A stale handle falls through and is loaded again.
  if (auto it = g.spriteCache.find(key); it != g.spriteCache.end() && store.exists(it->second))
    return it->second;

  engine::SpriteId id;
  if (isSkeletonPath(path)) {
    id = loadSkeleton(game, path);
    if (!id.valid()) {
      const engine::SpriteId fake = skeletonFake(game);
      // The placeholder outlives purges, so this entry keeps matching and the file is not tried
      // again under this name.
      g.spriteCache[key] = fake;
      return fake;
    }
  } else {
    id = store.loadPng(game.files(), path);
    if (!id.valid()) {
      if (game.profile().os == engine::OsType::Desktop)
        game.messageBox().show(std::string(kSpriteLoadError) + std::string(path));
      const engine::SpriteId gear = sprGear(game);
      g.spriteCache[key] = gear;
      return gear;
    }
  }
  if (const engine::SpriteInfo* info = store.info(id))
    store.setOrigin(id, info->width / 2.0f, info->height / 2.0f);
  g.spriteCache[key] = id;
  // Only real loads reach this line, which makes the purge their owner.
  g.load_res.push_back(id);
  return id;
}

void sprite_delete_safe(Game& game, engine::SpriteId sprite) {
  if (!game.sprites().exists(sprite) || isPlaceholderSprite(game, sprite)) return;
  // A skeletal sprite owns its skeleton's images, so it needs its own deletion; a plain remove is
  // for pictures.
  if (skeletonOfSprite(game, sprite))
    deleteSkeletonSprite(game, sprite);
  else
    game.sprites().remove(sprite);
}

void FreeRes(Game& game) {
  std::vector<engine::SpriteId> queue;
  queue.swap(game.globals.load_res);
  for (const engine::SpriteId id : queue) sprite_delete_safe(game, id);
  // Entries of deleted sprites count as absent; drop them so the cache stays one screen's size.
  std::erase_if(game.globals.spriteCache,
                [&](const auto& entry) { return !game.sprites().exists(entry.second); });
  // The sound effects the screen left loaded go too, but for those still playing (the menu
  // music across screens, a click that led here), and so do its rendered texts and converted
  // pictures; the memory all of it took goes back to the system.
  engine::Audio& audio = game.audio();
  // Returning false keeps the entry. A freed sound must leave the map too, or a later lookup would
  // find a dead handle.
  std::erase_if(game.globals.soundAssets, [&](const auto& entry) {
    if (audio.soundExists(entry.second) && audio.isSoundPlaying(entry.second)) return false;
    audio.freeSound(entry.second);
    return true;
  });
  game.graphics().clearCaches();
  engine::returnFreeMemory();
}
