#pragma once
// Per-frame input state: five touch devices (fingers; the mouse is device 0), the back key
// (Escape and a phone's back key) and the keyboard. Positions are in window pixels; the engine
// maps them into room coordinates through the view. Keys are the engine's own codes: a platform
// input source maps its keys onto them.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_set>

namespace engine {

constexpr int kTouchDevices = 5;

// The keys the engine knows. Keys a platform has beyond these are not reported.
enum class Key : std::uint16_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Escape, Back, Return, Space, Tab, Backspace, Delete,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Insert,
};

struct TouchPoint {
  bool down = false;
  float x = 0, y = 0;  // window pixels
};

// What an input source reports for one frame (levels, not edges).
struct RawInput {
  std::array<TouchPoint, kTouchDevices> touch{};
  bool back = false;
  std::unordered_set<Key> keysDown;
  bool quit = false;
};

// The sampled state of the current frame, with edges against the previous frame.
class InputState {
public:
  void advance(const RawInput& raw);

  const TouchPoint& touch(int device) const { return current_.touch.at(device); }
  bool touchDown(int device) const { return current_.touch.at(device).down; }
  bool touchPressed(int device) const;
  bool touchReleased(int device) const;
  bool backPressed() const { return current_.back && !previous_.back; }
  bool keyDown(Key key) const { return current_.keysDown.count(key) > 0; }
  bool keyPressed(Key key) const;
  bool keyReleased(Key key) const;
  bool quitRequested() const { return current_.quit; }

private:
  RawInput current_;
  RawInput previous_;
};

class InputSource {
public:
  virtual ~InputSource() = default;
  // Fills the raw state of this frame. Called once per frame, in the input phase.
  virtual void sample(RawInput& raw) = 0;
};

// Input scripted by tests: the state set now holds until changed; one-frame presses can be queued.
class ScriptedInput : public InputSource {
public:
  void setTouch(int device, bool down, float x, float y);
  void setBack(bool down) { back_ = down; }
  void setKey(Key key, bool down);
  // Queues a back-key press for the next frame and a release for the frame after.
  void tapBack();
  // Queues a key press for the next frame and a release for the frame after.
  void tapKey(Key key);
  void sample(RawInput& raw) override;

private:
  RawInput state_;
  bool back_ = false;
  std::deque<std::function<void(RawInput&)>> queued_;
};

}  // namespace engine
