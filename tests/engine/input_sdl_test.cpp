// The SDL input source: a tap whose press and release arrive between two samples is not lost.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/input.hpp"

namespace {

struct SdlEvents {
  bool ok = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  ~SdlEvents() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
};

void pushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void pushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

TEST(SdlInput, QuickTapsBetweenTwoSamplesLastOneFrame) {
  SdlEvents sdl;
  if (!sdl.ok) GTEST_SKIP() << SDL_GetError();
  engine::SdlInput in;
  engine::InputState state;
  engine::RawInput raw;
  auto sample = [&] {
    in.sample(raw);
    state.advance(raw);
  };

  // Mouse down and up before one sample: pressed in that frame, released in the next.
  pushMouse(SDL_MOUSEBUTTONDOWN, 40, 50);
  pushMouse(SDL_MOUSEBUTTONUP, 42, 51);
  sample();
  EXPECT_TRUE(state.touchPressed(0));
  EXPECT_FLOAT_EQ(state.touch(0).x, 42);
  sample();
  EXPECT_TRUE(state.touchReleased(0));
  sample();
  EXPECT_FALSE(state.touchDown(0));

  // A press held across samples is released at once when the release comes.
  pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  sample();
  EXPECT_TRUE(state.touchPressed(0));
  pushMouse(SDL_MOUSEBUTTONUP, 10, 10);
  sample();
  EXPECT_TRUE(state.touchReleased(0));

  // The back key and other keys tapped within one frame.
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  pushKey(SDL_KEYUP, SDLK_ESCAPE);
  pushKey(SDL_KEYDOWN, SDLK_F1);
  pushKey(SDL_KEYUP, SDLK_F1);
  sample();
  EXPECT_TRUE(state.backPressed());
  EXPECT_TRUE(state.keyPressed(SDLK_F1));
  sample();
  EXPECT_FALSE(state.backPressed());
  EXPECT_TRUE(state.keyReleased(SDLK_F1));
}

}  // namespace
