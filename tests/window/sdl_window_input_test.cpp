// A real window build: SDL mouse and finger events pushed into the event queue reach a button
// through engine::SdlInput and the touch dispatcher. Needs a display (CI runs under xvfb-run);
// skipped without one, or when SDL cannot start its video subsystem.
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sdl/sdl_input.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "frame/touch/obj_mtPool.hpp"
#include "frame/widgets/oButtonParrent.hpp"
#include "sdl_video.hpp"
#include "support/harness.hpp"

namespace {

using Log = std::vector<std::string>;

// A button that logs its action and release hook.
class LogButton : public oButtonParrent {
public:
  explicit LogButton(Log* log) : log_(log) {}
  void onUserEvent(int n) override {
    if (n == kActionEvent) log_->push_back("action");
    if (n == kReleaseEvent) log_->push_back("released");
  }

private:
  Log* log_;
};

engine::SpriteId boxSprite(Game& game, int w, int h) {
  engine::Image img(w, h);
  for (auto& b : img.rgba) b = 255;
  return game.sprites().fromImages({img}, w / 2.0f, h / 2.0f);
}

constexpr int kWindowW = 288, kWindowH = 512;

void pushMouse(Uint32 type, int x, int y, Uint32 window) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = window;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pushFinger(Uint32 type, float nx, float ny, Uint32 window) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 7;
  e.tfinger.x = nx;
  e.tfinger.y = ny;
  e.tfinger.pressure = 1;
  e.tfinger.windowID = window;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

TEST(SdlWindowInput, MouseClickAndFingerTapPressAButtonThroughTheDispatcher) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  SdlVideo video;
  if (!video.ok()) GTEST_SKIP() << "no video driver: " << SDL_GetError();

  testing_support::TempDir save;
  testing_support::HarnessOptions options;
  engine::ScriptedInput* scripted = nullptr;
  engine::FixedClock* clock = nullptr;
  engine::EngineServices s = testing_support::makeTestServices(save, options, &scripted, &clock);
  engine::SdlWindowConfig cfg;
  cfg.title = "input test";
  cfg.windowW = kWindowW;
  cfg.windowH = kWindowH;
  cfg.surfaceW = 575;
  cfg.surfaceH = 1024;
  cfg.hidden = true;
  cfg.vsync = false;
  std::string log;
  s.renderer = engine::makeSdlRenderer(cfg, [&log](std::string_view m) { log += std::string(m) + "\n"; });
  if (!s.renderer) GTEST_SKIP() << "no window: " << log;
  auto in = std::make_unique<engine::SdlInput>(kWindowW, kWindowH);
  s.input = std::move(in);

  Game game(std::move(s));
  game.console().setEcho(false);
  game.setWindowSize(kWindowW, kWindowH);
  game.addRoom({"rm_window_test", 575, 1024, nullptr});
  game.start(game.findRoom("rm_window_test"));
  game.create<obj_mtPool>(0, 0, 0);
  Log events;
  auto& b = game.create<LogButton>(400, 700, 0, &events);
  b.sprite_index = boxSprite(game, 120, 80);
  const Uint32 window = 0;  // events of no particular window, as the input source reads them

  // The window keeps the size it was made with (hidden, not resizable by anyone).
  auto frames = [&](int n) {
    for (int k = 0; k < n; ++k) game.runFrame();
  };
  frames(2);
  // The button at room (400, 700) stands at window (200, 350) in the half-size window.
  float wx, wy;
  game.roomToWindow(400, 700, &wx, &wy);
  EXPECT_NEAR(wx, 200, 1);
  EXPECT_NEAR(wy, 350, 1);

  pushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(wx), static_cast<int>(wy), window);
  frames(1);
  EXPECT_TRUE(b.down);
  EXPECT_EQ(b.mt_devId_p, 0);
  EXPECT_NEAR(b.mt_mouse_x, 400, 2);
  pushMouse(SDL_MOUSEBUTTONUP, static_cast<int>(wx), static_cast<int>(wy), window);
  frames(20);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events, (Log{"action", "released"}));
  EXPECT_FALSE(b.down);

  // A finger: normalised window coordinates.
  pushFinger(SDL_FINGERDOWN, wx / kWindowW, wy / kWindowH, window);
  frames(1);
  EXPECT_TRUE(b.down);
  EXPECT_NEAR(b.mt_mouse_y, 700, 2);
  pushFinger(SDL_FINGERUP, wx / kWindowW, wy / kWindowH, window);
  frames(20);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events, (Log{"action", "released", "action", "released"}));
  EXPECT_FALSE(b.down);

  // A click beside the button reaches nothing.
  pushMouse(SDL_MOUSEBUTTONDOWN, 20, 20, window);
  frames(1);
  pushMouse(SDL_MOUSEBUTTONUP, 20, 20, window);
  frames(10);
  EXPECT_EQ(events.size(), 4u);
}
