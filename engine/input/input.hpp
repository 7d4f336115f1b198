#pragma once
// Per-frame input state: five touch devices (fingers; the mouse is device 0), the mouse's second
// button, the back key (Escape and a phone's back key), the keyboard's held keys and the text
// typed on it. Positions are in window pixels; the engine maps them into room coordinates
// through the view. Keys are the engine's own codes: a platform input source maps its keys onto
// them.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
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

// The character of typed text that stands for one press of Backspace (repeats included).
inline constexpr char kTypedBackspace = '\b';

// What an input source reports for one frame (levels, not edges; the typed text is what arrived
// since the last sample).
struct RawInput {
  std::array<TouchPoint, kTouchDevices> touch{};
  // The mouse's second (right) button and where the pointer is.
  TouchPoint secondButton{};
  bool back = false;
  std::unordered_set<Key> keysDown;
  // Text typed since the last sample, in order, as the platform delivered it (UTF-8, possibly
  // damaged); each press of Backspace is one kTypedBackspace. Only while text input is on.
  std::string typed;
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
  // Some key went down in this frame.
  bool anyKeyPressed() const;
  const TouchPoint& secondButton() const { return current_.secondButton; }
  bool secondPressed() const { return current_.secondButton.down && !previous_.secondButton.down; }
  bool secondReleased() const { return !current_.secondButton.down && previous_.secondButton.down; }
  // The text typed since the last frame (see RawInput::typed).
  const std::string& typed() const { return current_.typed; }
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
  // Switches the platform's text input (typed characters, an on-screen keyboard or an input
  // method) on or off. Off at first: typed text is reported only while it is on.
  virtual void setTextInput(bool on) { textInput_ = on; }
  bool textInputOn() const { return textInput_; }

private:
  bool textInput_ = false;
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
  // The mouse's second button, down or up, at a window position.
  void setSecondButton(bool down, float x, float y);
  // Text (UTF-8, damaged or not; kTypedBackspace for Backspace) typed before the next sample: it
  // arrives there, together with whatever key that sample presses. Dropped, as on a real
  // keyboard, while text input is off.
  void typeText(std::string_view text) { typed_ += text; }
  void sample(RawInput& raw) override;

private:
  RawInput state_;
  bool back_ = false;
  std::string typed_;
  std::deque<std::function<void(RawInput&)>> queued_;
};

}  // namespace engine
