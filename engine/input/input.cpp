/*
 * Derives press and release edges from per-frame input levels, and plays scripted input. The edge
 * queries compare the last two samples given to advance(), so it should run once per frame.
 */
#include "engine/input/input.hpp"

namespace engine {

void InputState::advance(const RawInput& raw) {
  // The moved-from current_ is overwritten straight away by the new sample.
  previous_ = std::move(current_);
  current_ = raw;
}

bool InputState::touchPressed(int device) const {
  return current_.touch.at(device).down && !previous_.touch.at(device).down;
}

bool InputState::touchReleased(int device) const {
  return !current_.touch.at(device).down && previous_.touch.at(device).down;
}

bool InputState::keyPressed(Key key) const {
  return current_.keysDown.count(key) > 0 && previous_.keysDown.count(key) == 0;
}

bool InputState::keyReleased(Key key) const {
  return current_.keysDown.count(key) == 0 && previous_.keysDown.count(key) > 0;
}

bool InputState::anyKeyPressed() const {
  for (Key k : current_.keysDown)
    if (previous_.keysDown.count(k) == 0) return true;
  return false;
}

void ScriptedInput::setSecondButton(bool down, float x, float y) {
  state_.secondButton = {down, x, y};
}

void ScriptedInput::setTouch(int device, bool down, float x, float y) {
  auto& t = state_.touch.at(device);
  t.down = down;
  t.x = x;
  t.y = y;
}

void ScriptedInput::setKey(Key key, bool down) {
  if (down) state_.keysDown.insert(key);
  else state_.keysDown.erase(key);
}

void ScriptedInput::tapBack() {
  queued_.push_back([](RawInput& r) { r.back = true; });
  // The empty step spends one frame without the press, so two taps in a row give two separate
  // edges.
  queued_.push_back([](RawInput&) {});
}

void ScriptedInput::tapKey(Key key) {
  queued_.push_back([key](RawInput& r) { r.keysDown.insert(key); });
  queued_.push_back([](RawInput&) {});
}

void ScriptedInput::sample(RawInput& raw) {
  raw = state_;
  raw.back = back_;
  if (textInputOn()) raw.typed = std::move(typed_);
  // Cleared even with text input off, so that dropped text does not turn up later.
  typed_.clear();
  if (!queued_.empty()) {
    // One step per sample, applied to the copy in raw, so a tap never sticks in state_.
    queued_.front()(raw);
    queued_.pop_front();
  }
}

}  // namespace engine
