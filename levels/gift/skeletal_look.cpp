/*
 * Wraps a skeleton so that its owner can ask once per frame which animation ended. Each method
 * copes with an empty look.
 */
#include "levels/gift/skeletal_look.hpp"

#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"

void SkeletalLook::load(Game& game, std::string_view path, std::string_view cacheName) {
  skeleton_.reset();
  const engine::SpriteId sprite = loadSprite(game, path, cacheName);
  if (auto data = skeletonOfSprite(game, sprite)) {
    skeleton_ = std::make_unique<engine::SkeletonInstance>(std::move(data));
    // The handler captures this look, so the look must not be moved while its skeleton lives.
    skeleton_->setEndHandler([this](std::string_view name) { ended_.emplace_back(name); });
  }
}

std::string SkeletalLook::update() {
  if (!skeleton_) return {};
  // Clearing first limits the result to this frame's ends; if several occur, only the first is
  // returned.
  ended_.clear();
  skeleton_->update(1);
  return ended_.empty() ? std::string() : ended_.front();
}

void SkeletalLook::draw(Game& game, const engine::Instance& at) {
  if (!skeleton_) return;
  engine::SkeletonDrawParams p;
  p.x = at.x;
  p.y = at.y;
  p.xscale = at.image_xscale;
  p.yscale = at.image_yscale;
  p.alpha = at.image_alpha;
  skeleton_->draw(game.graphics(), p);
}
