#include "engine/input/input.hpp"

#include <SDL.h>

namespace engine {

void InputState::advance(const RawInput& raw) {
  previous_ = std::move(current_);
  current_ = raw;
}

bool InputState::touchPressed(int device) const {
  return current_.touch.at(device).down && !previous_.touch.at(device).down;
}

bool InputState::touchReleased(int device) const {
  return !current_.touch.at(device).down && previous_.touch.at(device).down;
}

bool InputState::keyPressed(int key) const {
  return current_.keysDown.count(key) > 0 && previous_.keysDown.count(key) == 0;
}

bool InputState::keyReleased(int key) const {
  return current_.keysDown.count(key) == 0 && previous_.keysDown.count(key) > 0;
}

void ScriptedInput::setTouch(int device, bool down, float x, float y) {
  auto& t = state_.touch.at(device);
  t.down = down;
  t.x = x;
  t.y = y;
}

void ScriptedInput::setKey(int key, bool down) {
  if (down) state_.keysDown.insert(key);
  else state_.keysDown.erase(key);
}

void ScriptedInput::tapBack() {
  queued_.push_back([](RawInput& r) { r.back = true; });
  queued_.push_back([](RawInput&) {});
}

void ScriptedInput::tapKey(int key) {
  queued_.push_back([key](RawInput& r) { r.keysDown.insert(key); });
  queued_.push_back([](RawInput&) {});
}

void ScriptedInput::sample(RawInput& raw) {
  raw = state_;
  raw.back = back_;
  if (!queued_.empty()) {
    queued_.front()(raw);
    queued_.pop_front();
  }
}

void SdlInput::press(int device, float x, float y) {
  state_.touch[device] = {true, x, y};
  pressedThisSample_[device] = true;
}

void SdlInput::release(int device, float x, float y) {
  state_.touch[device].x = x;
  state_.touch[device].y = y;
  if (pressedThisSample_[device]) releaseNext_[device] = true;  // seen down for one frame first
  else state_.touch[device].down = false;
}

void SdlInput::sample(RawInput& raw) {
  // Releases held back from the last sample happen now.
  for (int i = 0; i < kTouchDevices; ++i) {
    if (releaseNext_[i]) {
      state_.touch[i].down = false;
      releaseNext_[i] = false;
      if (fingerIds_[i] == -1) fingerIds_[i] = 0;
    }
    pressedThisSample_[i] = false;
  }
  if (backReleaseNext_) state_.back = false;
  backReleaseNext_ = backPressedThisSample_ = false;
  for (int k : keysReleaseNext_) state_.keysDown.erase(k);
  keysReleaseNext_.clear();
  keysPressedThisSample_.clear();

  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: state_.quit = true; break;
      case SDL_KEYDOWN: {
        const int key = ev.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
          if (!state_.back) backPressedThisSample_ = true;
          state_.back = true;
        }
        if (state_.keysDown.insert(key).second) keysPressedThisSample_.insert(key);
        break;
      }
      case SDL_KEYUP: {
        const int key = ev.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
          if (backPressedThisSample_) backReleaseNext_ = true;
          else state_.back = false;
        }
        if (keysPressedThisSample_.count(key)) keysReleaseNext_.insert(key);
        else state_.keysDown.erase(key);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come as finger events
        if (ev.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          press(0, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        if (ev.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = false;
          release(0, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        state_.touch[0].x = static_cast<float>(ev.motion.x);
        state_.touch[0].y = static_cast<float>(ev.motion.y);
        break;
      case SDL_FINGERDOWN: {
        for (int i = 0; i < kTouchDevices; ++i) {
          if (fingerIds_[i] == 0 && !(i == 0 && mouseDown_)) {
            fingerIds_[i] = ev.tfinger.fingerId + 1;
            press(i, ev.tfinger.x * windowW_, ev.tfinger.y * windowH_);
            break;
          }
        }
        break;
      }
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        for (int i = 0; i < kTouchDevices; ++i) {
          if (fingerIds_[i] == ev.tfinger.fingerId + 1) {
            const float fx = ev.tfinger.x * windowW_, fy = ev.tfinger.y * windowH_;
            if (ev.type == SDL_FINGERUP) {
              release(i, fx, fy);
              fingerIds_[i] = releaseNext_[i] ? -1 : 0;
            } else {
              state_.touch[i].x = fx;
              state_.touch[i].y = fy;
            }
            break;
          }
        }
        break;
      }
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          windowW_ = ev.window.data1;
          windowH_ = ev.window.data2;
        }
        break;
      default: break;
    }
  }
  raw = state_;
}

}  // namespace engine
