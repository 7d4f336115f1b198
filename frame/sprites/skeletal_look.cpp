/*
 * Turns a skeleton file into something an instance can play and draw. The loader's sprite leads to
 * the shared skeleton data, and a SkeletonInstance is built on it. SkeletalLook keeps that
 * instance, and its end handler fills ended_ while update runs.
 */
#include "frame/sprites/skeletal_look.hpp"

#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"

std::optional<engine::SkeletonInstance> loadSkeletonLook(Game& game, std::string_view path,
                                                         std::string_view cacheName,
                                                         engine::SpriteId* sprite) {
  const engine::SpriteId loaded = loadSprite(game, path, cacheName);
  if (sprite) *sprite = loaded;
  auto data = skeletonOfSprite(game, loaded);
  // A path without ".json" loads as a picture, which has no skeleton, so the result is empty
  // though *sprite is set.
  if (!data) return std::nullopt;
  return std::optional<engine::SkeletonInstance>(std::in_place, std::move(data));
}

void drawSkeletonAt(Game& game, engine::SkeletonInstance& skeleton, const engine::Instance& at) {
  engine::SkeletonDrawParams p;
  p.x = at.x;
  p.y = at.y;
  p.xscale = at.image_xscale;
  p.yscale = at.image_yscale;
  p.alpha = at.image_alpha;
  skeleton.draw(game.graphics(), p);
}

engine::SpriteId SkeletalLook::load(Game& game, std::string_view path, std::string_view cacheName) {
  engine::SpriteId sprite{};
  skeleton_ = loadSkeletonLook(game, path, cacheName, &sprite);
  // The handler belongs to the new instance, so each load must set it again.
  if (skeleton_) skeleton_->setEndHandler([this](std::string_view name) { ended_.emplace_back(name); });
  return sprite;
}

bool SkeletalLook::playFirst() {
  // front() needs at least one animation.
  if (!skeleton_ || skeleton_->data().animations().empty()) return false;
  return skeleton_->play(skeleton_->data().animations().front().name);
}

std::string SkeletalLook::update() {
  if (!skeleton_) return {};
  // Cleared first so only this frame's ends count: if "a" then "b" end in one update, "a" is
  // returned and "b" is dropped.
  ended_.clear();
  skeleton_->update(1);
  return ended_.empty() ? std::string() : ended_.front();
}

void SkeletalLook::draw(Game& game, const engine::Instance& at) {
  if (skeleton_) drawSkeletonAt(game, *skeleton_, at);
}
