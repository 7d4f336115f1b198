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

void SdlInput::sample(RawInput& raw) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: state_.quit = true; break;
      case SDL_KEYDOWN:
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) state_.back = true;
        state_.keysDown.insert(ev.key.keysym.sym);
        break;
      case SDL_KEYUP:
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) state_.back = false;
        state_.keysDown.erase(ev.key.keysym.sym);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come as finger events
        if (ev.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          state_.touch[0] = {true, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        if (ev.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = false;
          state_.touch[0] = {false, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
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
            state_.touch[i] = {true, ev.tfinger.x * windowW_, ev.tfinger.y * windowH_};
            break;
          }
        }
        break;
      }
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        for (int i = 0; i < kTouchDevices; ++i) {
          if (fingerIds_[i] == ev.tfinger.fingerId + 1) {
            state_.touch[i].x = ev.tfinger.x * windowW_;
            state_.touch[i].y = ev.tfinger.y * windowH_;
            if (ev.type == SDL_FINGERUP) {
              state_.touch[i].down = false;
              fingerIds_[i] = 0;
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
