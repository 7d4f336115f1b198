/*
 * Ties skeleton data to ordinary sprite handles through a side map. Each skeletal sprite is a 1 by
 * 1 carrier image with its data filed under the handle; lookup answers only while the carrier
 * exists, and deletion removes images, entry and carrier together.
 */
#include "frame/sprites/skeleton_sprites.hpp"

#include "frame/core/game.hpp"

namespace {

// Index 2 with generation 3 gives 8589934595; the same index with another generation gets another
// key.
std::uint64_t key(engine::SpriteId id) {
  return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

}  // namespace

engine::SpriteId makeSkeletonSprite(Game& game, std::shared_ptr<const engine::SkeletonData> data) {
  if (!data) return engine::kNoSprite;
  const engine::SpriteId id = game.sprites().fromImages({engine::Image(1, 1)}, 0, 0);
  if (id.valid()) game.globals.skeletons[key(id)] = std::move(data);
  return id;
}

std::shared_ptr<const engine::SkeletonData> skeletonOfSprite(Game& game, engine::SpriteId sprite) {
  const auto& map = game.globals.skeletons;
  auto it = map.find(key(sprite));
  if (it == map.end() || !game.sprites().exists(sprite)) return nullptr;
  return it->second;
}

engine::SpriteId loadSkeletonSprite(Game& game, std::string_view path) {
  auto data = engine::SkeletonData::load(game.files(), game.sprites(), path);
  return makeSkeletonSprite(game, std::move(data));
}

void deleteSkeletonSprite(Game& game, engine::SpriteId sprite) {
  auto& map = game.globals.skeletons;
  auto it = map.find(key(sprite));
  if (it == map.end()) return;
  // The images go before the entry is erased, since erasing may free the data that lists them.
  if (it->second)
    for (engine::SpriteId image : it->second->images()) game.sprites().remove(image);
  map.erase(it);
  game.sprites().remove(sprite);
}
