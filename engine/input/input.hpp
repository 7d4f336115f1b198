#pragma once
// Per-frame input state: five touch devices (SDL fingers; the mouse is device 0), the back key
// (Escape and the Android back key) and the keyboard. Positions are in window pixels; the engine
// maps them into room coordinates through the view.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_set>

namespace engine {

constexpr int kTouchDevices = 5;

struct TouchPoint {
  bool down = false;
  float x = 0, y = 0;  // window pixels
};

// What an input source reports for one frame (levels, not edges).
struct RawInput {
  std::array<TouchPoint, kTouchDevices> touch{};
  bool back = false;
  std::unordered_set<int> keysDown;  // SDL keycodes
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
  bool keyDown(int key) const { return current_.keysDown.count(key) > 0; }
  bool keyPressed(int key) const;
  bool keyReleased(int key) const;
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
  void setKey(int key, bool down);
  // Queues a back-key press for the next frame and a release for the frame after.
  void tapBack();
  // Queues a key press for the next frame and a release for the frame after.
  void tapKey(int key);
  void sample(RawInput& raw) override;

private:
  RawInput state_;
  bool back_ = false;
  std::deque<std::function<void(RawInput&)>> queued_;
};

// SDL event pump for a real window: fingers -> devices 0..4, mouse -> device 0.
// A press and its release that arrive between two samples (a quick tap, a slow frame) are
// reported as down in this frame and up in the next, so no tap is lost.
class SdlInput : public InputSource {
public:
  void setWindowSize(int w, int h) { windowW_ = w; windowH_ = h; }
  void sample(RawInput& raw) override;

private:
  void press(int device, float x, float y);
  void release(int device, float x, float y);

  RawInput state_;
  std::array<std::int64_t, kTouchDevices> fingerIds_{};  // 0 = free, -1 = held for a late release
  std::array<bool, kTouchDevices> pressedThisSample_{};
  std::array<bool, kTouchDevices> releaseNext_{};
  bool backPressedThisSample_ = false, backReleaseNext_ = false;
  std::unordered_set<int> keysPressedThisSample_, keysReleaseNext_;
  int windowW_ = 575, windowH_ = 1024;
  bool mouseDown_ = false;
};

}  // namespace engine
