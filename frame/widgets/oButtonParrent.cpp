/*
 * Runs a button's press and release as two flagged scale animations. onPress and release set the
 * flags and tell the touch pool; onStep moves the scale and fires the user events when it reaches
 * its target.
 */
#include "frame/widgets/oButtonParrent.hpp"

#include "frame/sound/snd.hpp"
#include "frame/touch/obj_mtPool.hpp"

namespace {
// Scales within this of their target count as there: steps of 0.02 never add a step.
constexpr float kScaleEpsilon = 1e-4f;
}  // namespace

// The wait of one frame lets a scale set just after creation count as the rest size.
void oButtonParrent::onCreate() { alarm[0] = 1; }

void oButtonParrent::onAlarm(int index) {
  if (index != 0) return;
  defaultScale = image_xscale;
  downScale = 0.9f * image_xscale;
}

void oButtonParrent::onPress() {
  if (down) return;
  down = true;
  pressAnimation = true;
  snd(game(), "fx_click");
  if (obj_mtPool* pool = touchPool(game())) pool->fnDisablePress(id(), 10);
}

void oButtonParrent::release() {
  // Both release handlers land here, so a second call for the same press does nothing.
  if (!down) return;
  down = false;
  releaseAnimation = true;
  if (obj_mtPool* pool = touchPool(game())) pool->fnDisablePress(engine::noone, 10);
}

void oButtonParrent::onStep() {
  // Checked first, so a quick release waits: from scale 1 five steps shrink to 0.9 and the sixth
  // runs the action before any growth.
  if (pressAnimation) {
    if (image_xscale > downScale + kScaleEpsilon) {
      image_xscale -= scalePerStep;
      image_yscale -= scalePerStep;
    } else {
      image_xscale = image_yscale = downScale;
      pressAnimation = false;
      event_user(kActionEvent);
    }
  } else if (releaseAnimation) {
    if (image_xscale < defaultScale - kScaleEpsilon) {
      image_xscale += scalePerStep;
      image_yscale += scalePerStep;
    } else {
      image_xscale = image_yscale = defaultScale;
      releaseAnimation = false;
      event_user(kReleaseEvent);
    }
  }
}
