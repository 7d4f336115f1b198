/*
 * Plays the cloud's sound and its single animation, advancing it each step; when no skeleton
 * loads, stepping and drawing do nothing but the sound is still requested.
 */
#include "levels/task/oDrpTaskCloud.hpp"

#include "frame/sound/snd.hpp"
#include "levels/task/task_drawing.hpp"

void oDrpTaskCloud::onCreate() {
  snd(game(), "fx_cloud");
  skeleton_ = loadSkeletonLook(game(), kTaskCloudFile, "spMgDressupTaskCloud");
  if (skeleton_) skeleton_->play("animation");
}

void oDrpTaskCloud::onStep() {
  if (skeleton_) stepOnce(*skeleton_);
}

void oDrpTaskCloud::onDraw() {
  if (!skeleton_) return;
  const Globals& gl = g();
  engine::SkeletonDrawParams p;
  p.x = gl.view_x + gl.display_w / 2;
  p.y = gl.view_y + gl.display_h / 2;
  skeleton_->draw(game().graphics(), p);
}
