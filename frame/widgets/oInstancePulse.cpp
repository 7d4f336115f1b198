/*
 * Pulses instances by changing their image scales step by step. scInstancePulse checks the
 * request, reads the rest scale and fills a new worker; its begin alarm then prepares the order
 * and the grow alarm starts phase 1. onStep grows the current target, shrinks it and calls
 * pulseEnded, which picks a pause, the next instance, a new cycle or the end. The worker's fields
 * must be set before the begin alarm fires, and the scales are put back when the worker is
 * destroyed or the room ends.
 */
#include "frame/widgets/oInstancePulse.hpp"

#include <cmath>

namespace {
constexpr float kScaleEpsilon = 1e-4f;
constexpr int kBeginAlarm = 0, kGrowAlarm = 1;
constexpr int kPauseFrames = 15;
float withSize(float scale, float size) { return scale < 0 ? -size : size; }
// Rounding left by many steps is dropped, so 999 pulses end where the first one did; a target
// that the steps overshoot is kept as reached.
void snapWithinEpsilon(engine::Instance& t, float target) {
  // After an overshoot such as 1.06 for a target of 1.05 the gap is far above the epsilon, so the
  // scale stays.
  const float size = std::fabs(target);
  if (std::fabs(std::fabs(t.image_xscale) - size) < kScaleEpsilon)
    t.image_xscale = withSize(t.image_xscale, size);
  if (std::fabs(std::fabs(t.image_yscale) - size) < kScaleEpsilon)
    t.image_yscale = withSize(t.image_yscale, size);
}
}  // namespace

// Two frames leave the creator time to fill the fields that the alarm copies.
void oInstancePulse::onCreate() { alarm[kBeginAlarm] = 2; }

void oInstancePulse::onAlarm(int index) {
  if (index == kBeginAlarm) {
    repeatLoopStart = repeat_loop;
    repeatLoopAlternativelyStart = repeat_loop_alternatively;
    // One entry is a direction and not an instance number: with three instances 1 becomes 0, 1, 2
    // and 0 becomes 2, 1, 0. The count is taken here once, so instances made later are not added.
    if (plse_type == kTypeInTurn && object_index_array_alternatively.size() == 1) {
      const int n = static_cast<int>(target_object.count(game()));
      const bool ascending = object_index_array_alternatively[0] == 1;
      object_index_array_alternatively.clear();
      for (int k = 0; k < n; ++k) object_index_array_alternatively.push_back(ascending ? k : n - 1 - k);
    }
    alarm[kGrowAlarm] = 1;
  } else if (index == kGrowAlarm) {
    phase = 1;
  }
}

engine::Instance* oInstancePulse::currentTarget() const {
  // The one-instance kind is followed by id, the in-turn kind by number, looked up anew on each
  // call.
  if (plse_type == kTypeOne) return game().find(targetInstance);
  if (array_ind < 0 || array_ind >= static_cast<int>(object_index_array_alternatively.size()))
    return nullptr;
  const int number = object_index_array_alternatively[static_cast<std::size_t>(array_ind)];
  if (number < 0) return nullptr;
  return target_object.nth(game(), static_cast<std::size_t>(number));
}

void oInstancePulse::onStep() {
  if (phase != 1 && phase != 2) return;
  engine::Instance* t = currentTarget();
  // With no target the phase stays as it is and the worker waits.
  if (!t) return;
  const float size = std::fabs(t->image_xscale);
  if (phase == 1) {
    // From 1 to 1.1 by 0.02 takes five steps, and the sixth only snaps and changes the phase.
    if (size < std::fabs(finish_scale) - kScaleEpsilon) {
      t->image_xscale = withSize(t->image_xscale, size + scale_per_step);
      t->image_yscale = withSize(t->image_yscale, std::fabs(t->image_yscale) + scale_per_step);
    } else {
      snapWithinEpsilon(*t, finish_scale);
      phase = 2;
    }
  } else {
    if (size > std::fabs(start_scale) + kScaleEpsilon) {
      t->image_xscale = withSize(t->image_xscale, size - scale_per_step);
      t->image_yscale = withSize(t->image_yscale, std::fabs(t->image_yscale) - scale_per_step);
    } else {
      snapWithinEpsilon(*t, start_scale);
      pulseEnded();
    }
  }
}

void oInstancePulse::pulseEnded() {
  // Counted after the pulse, so a count of 0 or less still gives one.
  --repeat_loop;
  if (plse_type == kTypeOne) {
    if (repeat_loop > 0) {
      phase = 3;
      alarm[kGrowAlarm] = kPauseFrames;
    } else {
      destroy();
    }
    return;
  }
  // With 2 loops, order 0, 1 and 2 cycles the pulses go 0, 0, 1, 1 and then the same again, with
  // no pause between them.
  phase = 1;
  if (repeat_loop > 0) return;
  if (array_ind + 1 < static_cast<int>(object_index_array_alternatively.size())) {
    ++array_ind;
    repeat_loop = repeatLoopStart;
    return;
  }
  if (--repeat_loop_alternatively > 0) {
    array_ind = 0;
    repeat_loop = repeatLoopStart;
    return;
  }
  // Unlike the one-instance kind, the worker does not destroy itself.
  phase = 4;
}

void oInstancePulse::restoreScales() {
  if (plse_type == kTypeOne) {
    if (engine::Instance* t = currentTarget()) {
      t->image_xscale = start_scale;
      t->image_yscale = start_scale;
    }
    return;
  }
  // Every instance gets the rest scale read from the first one, so the in-turn kind suits objects
  // whose instances share one scale.
  target_object.forEach(game(), [this](engine::Instance& i) {
    i.image_xscale = start_scale;
    i.image_yscale = start_scale;
  });
}

oInstancePulse* scInstancePulse(Game& game, engine::ObjectType object, int type, float factor,
                                float step, int loops, int instanceNumber,
                                std::vector<int> orderArray, int cycles) {
  float start;
  engine::InstanceId target = engine::noone;
  if (type == oInstancePulse::kTypeOne) {
    bool taken = false;
    game.forEach<oInstancePulse>([&](oInstancePulse& w) {
      // Any worker on the same object and instance number, whatever its kind.
      if (w.target_object == object && w.target_object_index == instanceNumber) taken = true;
    });
    // A second worker could take a half-grown scale as its rest scale, so the request is refused.
    if (taken || instanceNumber < 0) return nullptr;
    engine::Instance* t = object.nth(game, static_cast<std::size_t>(instanceNumber));
    if (!t) return nullptr;
    start = t->image_xscale;
    target = t->id();
  } else {
    engine::Instance* first = object.first(game);
    if (!first) return nullptr;
    start = first->image_xscale;
  }
  oInstancePulse& w = game.create<oInstancePulse>(0, 0, 0);
  w.target_object = object;
  w.plse_type = type;
  w.start_scale = start;
  w.finish_scale = start * factor;
  w.scale_per_step = step;
  w.repeat_loop = loops;
  w.target_object_index = instanceNumber;
  w.targetInstance = target;
  w.object_index_array_alternatively = std::move(orderArray);
  w.repeat_loop_alternatively = cycles;
  return &w;
}

oInstancePulse* scInstancePulseOne(Game& game, engine::ObjectType object, float factor, float step,
                                   int loops, int instanceNumber) {
  return scInstancePulse(game, object, oInstancePulse::kTypeOne, factor, step, loops,
                         instanceNumber, {}, 0);
}

oInstancePulse* scInstancePulseAlternatively(Game& game, engine::ObjectType object, float factor,
                                             float step, int loops, std::vector<int> orderArray,
                                             int cycles) {
  return scInstancePulse(game, object, oInstancePulse::kTypeInTurn, factor, step, loops, -1,
                         std::move(orderArray), cycles);
}

void scInstancePulseStop(Game& game, int n) {
  if (n < 0) return;
  if (auto* w = game.nth<oInstancePulse>(static_cast<std::size_t>(n))) w->destroy();
}

void scInstancePulseStopInst(Game& game, engine::InstanceId worker) {
  if (auto* w = game.get<oInstancePulse>(worker)) w->destroy();
}
