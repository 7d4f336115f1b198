/*
 * Advances a play-once skeleton in onStep and renders its pose in onDraw, then publishes the
 * surface through cutTexture. Readers compare contentVersion to learn whether their derived
 * pictures are stale.
 */
#include "levels/task/oDrpTaskCloudTexture.hpp"

#include "levels/task/task_drawing.hpp"

void oDrpTaskCloudTexture::onCreate() {
  skeleton_ = loadSkeletonLook(game(), kTaskCloudMaskFile, "spMgDressupTaskCloudTexture");
  if (skeleton_) skeleton_->play("animation");
}

void oDrpTaskCloudTexture::onStep() {
  if (skeleton_) stepOnce(*skeleton_);
}

void oDrpTaskCloudTexture::onDraw() {
  engine::Graphics& gfx = game().graphics();
  const int w = gfx.renderer().surfaceWidth(), h = gfx.renderer().surfaceHeight();
  surface_ = keptSurface(gfx, surface_, w, h);
  if (surface_ == engine::kNoTexture || !gfx.setTarget(surface_)) return;
  gfx.clear(engine::c_black, 0);
  if (skeleton_) {
    engine::SkeletonDrawParams p;
    p.x = w / 2.0f;
    p.y = h / 2.0f;
    skeleton_->draw(gfx, p);
  }
  gfx.resetTarget();
  cutTexture = surface_;
  const float drawn = skeleton_ ? skeleton_->time() : 0;
  // drawnTime_ starts at -1, so the first draw counts as a change. Once the last pose is held the
  // time stands still, and only a new surface raises the version.
  if (drawn != drawnTime_ || surface_ != drawnSurface_) ++contentVersion_;
  drawnTime_ = drawn;
  drawnSurface_ = surface_;
}

void oDrpTaskCloudTexture::freeSurface() {
  if (surface_ != engine::kNoTexture) game().graphics().freeSurface(surface_);
  surface_ = cutTexture = engine::kNoTexture;
}
