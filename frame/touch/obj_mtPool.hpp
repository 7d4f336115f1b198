#pragma once
// The touch dispatcher: the one persistent instance that turns the sampled touches and the back
// key into the pointer events of touchables, once per frame before any step, and runs the press
// lock that keeps one tap from reaching two widgets. It works in its begin step; start-up makes it
// among the first instances, so it runs ahead of every screen's objects.
#include <array>
#include <vector>

#include "engine/input/input.hpp"
#include "frame/core/game.hpp"

class mtObj;

class obj_mtPool : public GameObject {
public:
  const char* objectName() const override { return "obj_mtPool"; }

  // The instance exempt from the running press lock.
  engine::InstanceId pressedInstance = engine::noone;
  // The instances the running press lock has disabled.
  std::vector<engine::InstanceId> disabledPressInstances;
  // Sampled at the start of the frame.
  std::array<bool, engine::kTouchDevices> pressed{};
  std::array<bool, engine::kTouchDevices> released{};

  static constexpr int kLockAlarm = 1;
  static constexpr int kNoBackKeyDepth = 99999;

  // Starts (or restarts) the press lock for `frames` frames with `instance` exempt.
  void fnDisablePress(engine::InstanceId instance = engine::noone, int frames = 10);
  // Ends the lock now: every instance it disabled is enabled again.
  void fnEnablePress();
  // One sweep of the lock.
  void fnSetDisablePressInstances();
  bool lockRunning() const { return alarm[kLockAlarm] > 0; }

  void onCreate() override;
  void onBeginStep() override;
  void onAlarm(int index) override;

private:
  void deliverBackKey();
  void walkTouchables();
};

// The dispatcher of the game, or nullptr before start-up made it.
obj_mtPool* touchPool(Game& game);
