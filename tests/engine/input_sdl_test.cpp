// The SDL input source: a tap whose press and release arrive between two samples is not lost;
// SDL keys arrive as the engine's keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <unordered_set>

#include "engine/input/input.hpp"
#include "engine/sdl/sdl_input.hpp"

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
  engine::SdlInput in(575, 1024);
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
  EXPECT_TRUE(state.keyPressed(engine::Key::F1));
  sample();
  EXPECT_FALSE(state.backPressed());
  EXPECT_TRUE(state.keyReleased(engine::Key::F1));
}

TEST(SdlInput, SdlKeysBecomeEngineKeys) {
  using engine::Key;
  struct Case {
    SDL_Keycode sdl;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {SDLK_a, Key::A},          {SDLK_q, Key::Q},
      {SDLK_z, Key::Z},          {SDLK_0, Key::Num0},
      {SDLK_9, Key::Num9},       {SDLK_F1, Key::F1},
      {SDLK_F3, Key::F3},        {SDLK_F12, Key::F12},
      {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Back},
      {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
      {SDLK_RETURN, Key::Return}, {SDLK_DOWN, Key::Down},
      {SDLK_INSERT, Key::Insert},
      {SDLK_F13, std::nullopt},  {SDLK_CAPSLOCK, std::nullopt},
      {SDLK_KP_1, std::nullopt}, {SDLK_UNKNOWN, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sdl));
    EXPECT_EQ(engine::keyFromSdl(c.sdl), c.key);
  }

  // Through the event queue: the phone back key is the back key; a key the engine does not know
  // is not reported.
  SdlEvents sdl;
  if (!sdl.ok) GTEST_SKIP() << SDL_GetError();
  engine::SdlInput in(575, 1024);
  engine::RawInput raw;
  pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
  pushKey(SDL_KEYDOWN, SDLK_CAPSLOCK);
  pushKey(SDL_KEYDOWN, SDLK_LSHIFT);
  in.sample(raw);
  EXPECT_TRUE(raw.back);
  EXPECT_EQ(raw.keysDown, (std::unordered_set<Key>{Key::Back, Key::LeftShift}));
}

}  // namespace
