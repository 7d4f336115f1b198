#pragma once
// The device's power saving: the game keeps the screen from dimming while it runs.

namespace engine {

// Switches the screen saver / dimming off for the rest of the run (nothing without a display).
void keepScreenAwake();

}  // namespace engine
