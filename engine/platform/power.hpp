#pragma once
// The device's power saving: the game keeps the screen from dimming while it runs.

namespace engine {

class Power {
public:
  virtual ~Power();
  // Switches the screen saver / dimming off for the rest of the run (nothing without a display).
  virtual void keepScreenAwake() = 0;
};

// No display to keep awake (the default).
class NullPower final : public Power {
public:
  void keepScreenAwake() override {}
};

}  // namespace engine
