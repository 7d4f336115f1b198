#pragma once
// The SDL event pump of a real window: fingers -> touch devices 0..4, the mouse -> device 0 and
// its right button -> the second button, Escape and the phone back key -> the back key, SDL keys
// -> the engine's keys, SDL text input (while switched on) -> the typed text, with Backspace.
// A press and its release that arrive between two samples (a quick tap, a slow frame) are
// reported as down in this frame and up in the next, so no tap is lost.
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "engine/input/input.hpp"

namespace engine {

// The engine key of an SDL key code (SDL_Keycode); nullopt for keys the engine does not know.
std::optional<Key> keyFromSdl(std::int32_t sdlKey);

class SdlInput : public InputSource {
public:
  // The window's size in pixels: finger positions arrive as fractions of it. SDL's text input,
  // which a desktop starts with on, is switched off until the game asks for it.
  SdlInput(int windowW, int windowH);
  void setWindowSize(int w, int h) { windowW_ = w; windowH_ = h; }
  void sample(RawInput& raw) override;
  // SDL_StartTextInput / SDL_StopTextInput.
  void setTextInput(bool on) override;

private:
  void press(int device, float x, float y);
  void release(int device, float x, float y);

  RawInput state_;
  std::array<std::int64_t, kTouchDevices> fingerIds_{};  // 0 = free, -1 = held for a late release
  std::array<bool, kTouchDevices> pressedThisSample_{};
  std::array<bool, kTouchDevices> releaseNext_{};
  bool backPressedThisSample_ = false, backReleaseNext_ = false;
  std::unordered_set<Key> keysPressedThisSample_, keysReleaseNext_;
  int windowW_, windowH_;
  bool mouseDown_ = false;
  bool secondPressedThisSample_ = false, secondReleaseNext_ = false;
};

}  // namespace engine
