#pragma once
// Skeletons of the task screen that play their animation once and then hold its last pose (they
// load through loadSkeletonLook), and the surfaces the cloud draws into.
#include "engine/core/engine.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/sprites/skeletal_look.hpp"

// One frame further through an animation that plays once; on reaching its end it holds the
// last pose. True on the frame it got there.
inline bool stepOnce(engine::SkeletonInstance& sk) {
  if (sk.held() || sk.animation().empty()) return false;
  // Within a rounding error of the end counts as there.
  if (sk.time() + sk.speed() / engine::kRoomSpeed < sk.duration() - 1e-4f) {
    sk.update(1);
    return false;
  }
  sk.setTime(sk.duration() - 1e-4f);  // holds there
  return true;
}

// A surface of w x h pixels: the one given while the engine still has it at that size, else a
// new one (the old one freed).
inline engine::TextureHandle keptSurface(engine::Graphics& gfx, engine::TextureHandle surface,
                                         int w, int h) {
  int sw = 0, sh = 0;
  if (surface != engine::kNoTexture && gfx.surfaceExists(surface) &&
      gfx.renderer().textureSize(surface, &sw, &sh) && sw == w && sh == h)
    return surface;
  if (surface != engine::kNoTexture && gfx.surfaceExists(surface)) gfx.freeSurface(surface);
  return gfx.createSurface(w, h);
}
