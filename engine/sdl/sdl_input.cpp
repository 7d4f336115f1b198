/*
 * Turns the SDL event queue into one input snapshot per call of sample(). The snapshot, state_,
 * lives on between calls: sample() first carries out the releases held back last time, then
 * applies the waiting events, then copies the result out. Touch devices, keys, the back key and
 * the second button each keep two marks, one for a press seen in this sample and one for a release
 * owed to the next.
 */
#include "engine/sdl/sdl_input.hpp"

#include <SDL.h>

namespace engine {

std::optional<Key> keyFromSdl(std::int32_t sdlKey) {
  auto offset = [](Key first, std::int32_t by) {
    // Relies on Key listing its letters, digits and function keys consecutively, as SDL does:
    // SDLK_c - SDLK_a = 2 leads to the second key after Key::A.
    return static_cast<Key>(static_cast<int>(first) + by);
  };
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return offset(Key::A, sdlKey - SDLK_a);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return offset(Key::Num0, sdlKey - SDLK_0);
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return offset(Key::F1, sdlKey - SDLK_F1);
  switch (sdlKey) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_INSERT: return Key::Insert;
    default: return std::nullopt;
  }
}

// Shared by the mouse and the fingers. The mark it sets tells release() that nobody has seen this
// press yet.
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

SdlInput::SdlInput(int windowW, int windowH) : windowW_(windowW), windowH_(windowH) {
  // Text input belongs to SDL's video part, so without video there is nothing to switch off.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void SdlInput::setTextInput(bool on) {
  InputSource::setTextInput(on);
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void SdlInput::sample(RawInput& raw) {
  // Releases held back from the last sample happen now.
  for (int i = 0; i < kTouchDevices; ++i) {
    if (releaseNext_[i]) {
      state_.touch[i].down = false;
      releaseNext_[i] = false;
      // The finger's slot stayed taken while its late release was pending; from here a new finger
      // may use it.
      if (fingerIds_[i] == -1) fingerIds_[i] = 0;
    }
    pressedThisSample_[i] = false;
  }
  if (backReleaseNext_) state_.back = false;
  backReleaseNext_ = backPressedThisSample_ = false;
  for (Key k : keysReleaseNext_) state_.keysDown.erase(k);
  keysReleaseNext_.clear();
  keysPressedThisSample_.clear();
  if (secondReleaseNext_) state_.secondButton.down = false;
  secondReleaseNext_ = secondPressedThisSample_ = false;
  // Typed text covers a single sample, whereas keys, touches and positions carry over.
  state_.typed.clear();

  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: state_.quit = true; break;
      case SDL_KEYDOWN: {
        const std::optional<Key> key = keyFromSdl(ev.key.keysym.sym);
        if (!key) break;
        if (*key == Key::Escape || *key == Key::Back) {
          // Key repeat sends further key-down events while the key is held. Only the change from
          // up to down is marked, so a later release takes effect at once.
          if (!state_.back) backPressedThisSample_ = true;
          state_.back = true;
        }
        // SDL sends no text event for Backspace, so it is added here, in order with the typed
        // characters.
        if (*key == Key::Backspace && textInputOn()) state_.typed += kTypedBackspace;
        // insert() reports false for a repeat, which keeps a held key from counting as a new
        // press.
        if (state_.keysDown.insert(*key).second) keysPressedThisSample_.insert(*key);
        break;
      }
      case SDL_TEXTINPUT:
        if (textInputOn()) state_.typed += ev.text.text;
        break;
      case SDL_KEYUP: {
        const std::optional<Key> key = keyFromSdl(ev.key.keysym.sym);
        if (!key) break;
        if (*key == Key::Escape || *key == Key::Back) {
          if (backPressedThisSample_) backReleaseNext_ = true;
          else state_.back = false;
        }
        // A key pressed and let go within this sample stays in keysDown until the next one starts.
        if (keysPressedThisSample_.count(*key)) keysReleaseNext_.insert(*key);
        else state_.keysDown.erase(*key);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come as finger events
        if (ev.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          press(0, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        } else if (ev.button.button == SDL_BUTTON_RIGHT) {
          state_.secondButton = {true, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
          secondPressedThisSample_ = true;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        if (ev.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = false;
          release(0, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        } else if (ev.button.button == SDL_BUTTON_RIGHT) {
          state_.secondButton.x = static_cast<float>(ev.button.x);
          state_.secondButton.y = static_cast<float>(ev.button.y);
          // Seen down for one frame first, like a quick left click.
          if (secondPressedThisSample_) secondReleaseNext_ = true;
          else state_.secondButton.down = false;
        }
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        state_.touch[0].x = static_cast<float>(ev.motion.x);
        state_.touch[0].y = static_cast<float>(ev.motion.y);
        // Both buttons belong to one pointer, so the second button's position follows every mouse
        // move.
        state_.secondButton.x = state_.touch[0].x;
        state_.secondButton.y = state_.touch[0].y;
        break;
      case SDL_FINGERDOWN: {
        for (int i = 0; i < kTouchDevices; ++i) {
          // Takes the first free device. Device 0 is passed over while the left mouse button holds
          // it, and with none free the finger is ignored.
          if (fingerIds_[i] == 0 && !(i == 0 && mouseDown_)) {
            // SDL may use 0 as a finger id; adding 1 keeps such a finger apart from the free mark
            // 0.
            fingerIds_[i] = ev.tfinger.fingerId + 1;
            // A finger at x = 0.5 in a window 1280 wide lands at 640.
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
              // Must follow release(), which has just decided whether this device's release is
              // held back.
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
          // Later finger positions are scaled with the new size.
          windowW_ = ev.window.data1;
          windowH_ = ev.window.data2;
        }
        break;
      default: break;
    }
  }
  // A copy, because the next sample continues from state_.
  raw = state_;
}

}  // namespace engine
