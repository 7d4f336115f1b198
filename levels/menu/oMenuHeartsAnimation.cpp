/*
 * Takes the skeleton behind the loaded hearts sprite and keeps a playing instance of it, which
 * moves on once per step and is drawn with the object's own position, scale and alpha.
 */
#include "levels/menu/oMenuHeartsAnimation.hpp"

#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"

void oMenuHeartsAnimation::onCreate() {
  sprite_index = loadSprite(game(), kMenuHeartsFile, kMenuHeartsCache);
  auto data = skeletonOfSprite(game(), sprite_index);
  // Without skeleton data the instance stays null, and the step and draw handlers do nothing.
  if (!data) return;
  skeleton_ = std::make_unique<engine::SkeletonInstance>(std::move(data));
  // The default animation: the file's first.
  if (!skeleton_->data().animations().empty())
    skeleton_->play(skeleton_->data().animations().front().name);
}

void oMenuHeartsAnimation::onStep() {
  if (skeleton_) skeleton_->update(1);
}

void oMenuHeartsAnimation::onDraw() {
  if (!skeleton_ || !game().sprites().exists(sprite_index)) return;
  engine::SkeletonDrawParams p;
  p.x = x;
  p.y = y;
  p.xscale = image_xscale;
  p.yscale = image_yscale;
  p.alpha = image_alpha;
  skeleton_->draw(game().graphics(), p);
}
