/*
 * Each begin step renews a running press lock, samples every device, hands a back press to one
 * object and then walks the enabled touchables. The lock works through mt_enable, which the walk
 * reads, so a locked touchable gets neither presses nor releases. Presses are only collected
 * during the walk, and one winner is notified after it.
 */
#include "frame/touch/obj_mtPool.hpp"

#include <algorithm>
#include <limits>

#include "frame/touch/mtObj.hpp"
#include "frame/widgets/oScrollVertical.hpp"

obj_mtPool* touchPool(Game& game) { return game.first<obj_mtPool>(); }

void obj_mtPool::onCreate() { persistent = true; }

void obj_mtPool::fnDisablePress(engine::InstanceId instance, int frames) {
  // Set before the sweep, which disables every touchable first and then turns this one back on.
  pressedInstance = instance;
  fnSetDisablePressInstances();
  alarm[kLockAlarm] = frames;
}

void obj_mtPool::fnEnablePress() {
  // Touchables that were already off when swept were never recorded, so this loop leaves them off.
  for (engine::InstanceId id : disabledPressInstances)
    if (auto* t = game().get<mtObj>(id)) t->mt_enable = true;
  disabledPressInstances.clear();
  pressedInstance = engine::noone;
  alarm[kLockAlarm] = -1;
}

void obj_mtPool::fnSetDisablePressInstances() {
  game().forEach<mtObj>([this](mtObj& t) {
    if (!t.mt_enable) return;
    t.mt_enable = false;
    // Vertical scroll views are switched off and on again by each sweep, so without this check
    // they would be recorded anew every frame.
    if (std::find(disabledPressInstances.begin(), disabledPressInstances.end(), t.id()) ==
        disabledPressInstances.end())
      disabledPressInstances.push_back(t.id());
  });
  // Vertical scroll views are never locked, nor is the exempt instance.
  game().forEach<oScrollVertical>([](oScrollVertical& s) { s.mt_enable = true; });
  if (auto* t = game().get<mtObj>(pressedInstance)) t->mt_enable = true;
}

void obj_mtPool::onAlarm(int index) {
  if (index == kLockAlarm) fnEnablePress();
}

void obj_mtPool::onBeginStep() {
  // Catch touchables created while the lock runs.
  if (lockRunning()) fnSetDisablePressInstances();
  // Sample.
  const engine::InputState& in = game().input();
  for (int d = 0; d < engine::kTouchDevices; ++d) {
    pressed[d] = in.touchPressed(d);
    released[d] = in.touchReleased(d);
  }
  // The back key.
  if (in.backPressed()) deliverBackKey();
  // Releases, then at most one press.
  walkTouchables();
}

void obj_mtPool::deliverBackKey() {
  GameObject* best = nullptr;
  game().forEach<GameObject>([&](GameObject& o) {
    if (!o.track_back_key || o.depth() >= kNoBackKeyDepth) return;
    // The smallest depth wins, and on a tie the first one visited: of depths 5, -1 and -1, the
    // first -1.
    if (!best || o.depth() < best->depth()) best = &o;
  });
  if (best) best->onBackKey();
}

void obj_mtPool::walkTouchables() {
  Game& gm = game();
  std::array<float, engine::kTouchDevices> px{}, py{};
  for (int d = 0; d < engine::kTouchDevices; ++d) {
    px[d] = gm.device_mouse_x(d);
    py[d] = gm.device_mouse_y(d);
  }
  engine::InstanceId candidate = engine::noone;
  int candidateDevice = -1;
  int bestDepth = std::numeric_limits<int>::max();
  bool haveCandidate = false;

  gm.forEach<mtObj>([&](mtObj& t) {
    if (!t.mt_enable) return;
    if (t.mt_global) {
      for (int d = 0; d < engine::kTouchDevices && t.alive(); ++d) {
        if (pressed[d]) {
          t.mt_globalDevId = d;
          t.setPointer(px[d], py[d]);
          t.onPressAnywhere();
          if (!t.alive()) break;
        }
        if (released[d]) {
          t.setPointer(px[d], py[d]);
          t.onReleaseAnywhere();
          if (!t.alive()) break;
        }
        // On the press frame this is a second setPointer with the same point, so previous equals
        // current and no jump shows.
        if (d == t.mt_globalDevId) t.setPointer(px[d], py[d]);
      }
    }
    for (int d = 0; d < engine::kTouchDevices && t.alive(); ++d) {
      const bool hit = t.pointOver(px[d], py[d]);
      if (t.mt_devId_p == d) {
        t.setPointer(px[d], py[d]);
        t.mt_over = hit;
      }
      // One candidate serves all devices, so two fingers landing in the same frame give a single
      // onPress.
      if (pressed[d] && hit && (!haveCandidate || t.depth() < bestDepth)) {
        haveCandidate = true;
        bestDepth = t.depth();
        candidate = t.id();
        candidateDevice = d;
      }
      if (released[d] && t.mt_devId_p == d) {
        if (hit) {
          t.onReleaseOver();
          if (!t.alive()) break;
        }
        // A global taker holding this device gets its second onReleaseAnywhere of the frame here.
        t.onReleaseAnywhere();
        if (!t.alive()) break;
        t.mt_over = false;
        t.mt_devId_p = -1;
      }
    }
  });

  // Looked up by id because a handler run during the walk may have destroyed the candidate.
  if (auto* t = gm.get<mtObj>(candidate)) {
    t->mt_devId_p = candidateDevice;
    t->setPointer(px[candidateDevice], py[candidateDevice]);
    t->mt_over = true;
    t->onPress();
  }
}
