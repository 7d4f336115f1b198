#pragma once
// Drives the game in a real window the way the app's loop does, for the window tests.
//
// The X server delivers events and applies window changes when it gets to them, and on a shared
// display other programs' windows (the other window tests of a parallel run) come and go over
// ours. Each crossing makes SDL report a motion of the desktop's real pointer, which would move
// the test's own mouse in the middle of a click. So the driver keeps only the pointer events the
// test pushes itself, and every step that depends on the window waits for it, within a bounded
// time, reporting what it waited for.
#include <SDL.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/sdl/sdl_input.hpp"
#include "support/harness.hpp"

namespace window_test {

class WindowDriver {
public:
  WindowDriver(Game& game, SDL_Window* window, engine::SdlInput* input);
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // n frames, each after handing the game and the input the window's own size.
  void frames(int n);
  // Frames until done() holds; fails naming `what` once `seconds` of wall time have passed.
  ::testing::AssertionResult waitFor(const std::string& what, const std::function<bool()>& done,
                                     double seconds = 10);
  // Until SDL reports the size, its size-change event has been delivered and the game has it.
  ::testing::AssertionResult waitForWindowSize(int w, int h);
  // A press and a release at a window position (or on an instance), each waited for until the
  // game's input has seen it.
  ::testing::AssertionResult click(Uint8 button, float wx, float wy);
  ::testing::AssertionResult click(Uint8 button, const engine::Instance& at);
  void pushButton(Uint32 type, Uint8 button, float wx, float wy);
  void pushKey(Uint32 type, SDL_Keycode key);
  void pushText(const char* text);

  std::pair<int, int> windowSize() const;
  std::pair<float, float> windowPosition(const engine::Instance& i) const;

private:
  static int keepTestPointer(void* self, SDL_Event* e);
  static int watch(void* self, SDL_Event* e);
  bool pointerDown(Uint8 button) const;

  Game& game_;
  SDL_Window* window_;
  engine::SdlInput* input_;
  SDL_EventFilter oldFilter_ = nullptr;
  void* oldFilterData_ = nullptr;
  std::pair<int, int> lastSizeChange_{0, 0};
};

}  // namespace window_test
