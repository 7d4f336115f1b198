/*
 * Runs one skeleton through the object's step and draw events. loadLook() has to come first: it
 * creates the instance that the other methods use. Until then, or when the sprite has no skeleton
 * data, they do nothing and the setters return false.
 */
#include "levels/prize/prize_skeleton_decor.hpp"

#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"

void PrizeSkeletonDecor::loadLook(std::string_view file, std::string_view cacheName,
                                  std::string_view animation) {
  Game& game = this->game();
  look = loadSprite(game, std::string(kPrizeFolder) + std::string(file), cacheName);
  if (auto data = skeletonOfSprite(game, look)) {
    skeleton_ = std::make_unique<engine::SkeletonInstance>(std::move(data));
    // The handler just queues the name, so animationEnded() runs after update() has returned and
    // can change the skeleton without disturbing it mid-update.
    skeleton_->setEndHandler([this](std::string_view name) { ended_.emplace_back(name); });
    skeleton_->play(animation);
  }
}

bool PrizeSkeletonDecor::fnSetAnimation(std::string_view name) {
  return skeleton_ && skeleton_->play(name);
}

std::string_view PrizeSkeletonDecor::animation() const {
  return skeleton_ ? skeleton_->animation() : std::string_view();
}

bool PrizeSkeletonDecor::setSkin(std::string_view name) {
  return skeleton_ && skeleton_->setSkin(name);
}

void PrizeSkeletonDecor::onStep() {
  if (!skeleton_) return;
  ended_.clear();
  // Nothing may touch this object after the animationEnded() call, since the decoration may have
  // removed itself.
  skeleton_->update(1);
  // One end per update; the handler may change the animation or remove the decoration.
  if (!ended_.empty()) animationEnded(ended_.front());
}

void PrizeSkeletonDecor::onDraw() {
  if (!skeleton_) return;
  engine::SkeletonDrawParams p;
  p.x = x;
  p.y = y;
  p.xscale = image_xscale;
  p.yscale = image_yscale;
  p.alpha = image_alpha;
  skeleton_->draw(game().graphics(), p);
}
