// The level-data editor in a real window: entering it turns the portrait window landscape and
// leaving gives the portrait window back; SDL text input types into the name field (Backspace
// included) and a right click resets a level. Needs a display (CI runs under xvfb-run); skipped
// without one, or when SDL cannot start its video subsystem.
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "dressup/level/LevelRecord.hpp"
#include "editor/general/oMGDLDCName.hpp"
#include "editor/grid/oMGDLDCController.hpp"
#include "editor/grid/oMGDLDCLevelBtn.hpp"
#include "editor/grid/oMGDLDCLevelBtnPlace.hpp"
#include "editor/tabs/oMGDLDCGeneralBtn.hpp"
#include "engine/sdl/sdl_input.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "gates/parental/obj_btnBackParental.hpp"
#include "sdl_video.hpp"
#include "support/harness.hpp"

namespace {

void pushButton(Uint32 type, Uint8 button, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(x);
  e.button.y = static_cast<Sint32>(y);
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(EditorWindow, TurnsTheWindowTakesSdlTextAndRightClicks) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  SdlVideo video;
  if (!video.ok()) GTEST_SKIP() << "no video driver: " << SDL_GetError();

  testing_support::TempDir save;
  engine::ScriptedInput* scripted = nullptr;
  engine::FixedClock* clock = nullptr;
  engine::EngineServices s = testing_support::makeTestServices(save, {}, &scripted, &clock);
  engine::SdlWindowConfig cfg;
  cfg.title = "editor window test";
  cfg.windowW = 575;
  cfg.windowH = 1024;
  cfg.surfaceW = 575;
  cfg.surfaceH = 1024;
  cfg.vsync = false;
  std::string log;
  s.renderer = engine::makeSdlRenderer(cfg, [&log](std::string_view m) { log += std::string(m) + "\n"; });
  if (!s.renderer) GTEST_SKIP() << "no window: " << log;
  auto* window = static_cast<SDL_Window*>(s.renderer->nativeWindow());
  auto in = std::make_unique<engine::SdlInput>(575, 1024);
  engine::SdlInput* sdlInput = in.get();
  s.input = std::move(in);
  s.window = std::make_unique<engine::SdlWindowSizer>(window);
  s.clipboard = std::make_unique<engine::SdlClipboard>();

  Game game(std::move(s));
  game.console().setEcho(false);
  game.setWindowSize(575, 1024);
  // As the app's loop: the window's own size before each frame.
  auto frames = [&](int n) {
    for (int k = 0; k < n; ++k) {
      int w, h;
      SDL_GetWindowSize(window, &w, &h);
      game.setWindowSize(w, h);
      sdlInput->setWindowSize(w, h);
      game.runFrame();
    }
  };
  auto windowSize = [&] {
    int w, h;
    SDL_GetWindowSize(window, &w, &h);
    return std::pair{w, h};
  };
  auto at = [&](const engine::Instance& i) {
    float wx, wy;
    game.roomToWindow(i.x, i.y, &wx, &wy);
    return std::pair{wx, wy};
  };
  auto click = [&](Uint8 button, const engine::Instance& i) {
    frames(11);
    const auto [wx, wy] = at(i);
    pushButton(SDL_MOUSEBUTTONDOWN, button, wx, wy);
    frames(1);
    pushButton(SDL_MOUSEBUTTONUP, button, wx, wy);
    frames(3);
  };

  EXPECT_FALSE(SDL_IsTextInputActive()) << "off until a field is typed into";
  game.start(0);
  for (int f = 0; f < 1200 && game.roomName() != "rm_menu"; ++f) frames(1);
  ASSERT_EQ(game.roomName(), "rm_menu");
  frames(5);
  room_goto_ext(game, "rLevelCreateData", kEffectNone, true);
  frames(8);
  ASSERT_EQ(game.roomName(), "rLevelCreateData");
  EXPECT_EQ(windowSize(), (std::pair{1024, 575}));
  EXPECT_EQ(game.renderer().surfaceWidth(), 1024);

  oMGDLDCLevelBtn* level = nullptr;
  game.forEach<oMGDLDCLevelBtnPlace>([&](oMGDLDCLevelBtnPlace& c) {
    if (c.key() == "2_1") level = game.get<oMGDLDCLevelBtn>(c.taskBtn);
  });
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(level->data.name.empty());
  click(SDL_BUTTON_LEFT, *level);
  ASSERT_EQ(editorSelectedRecord(game), &level->data);
  click(SDL_BUTTON_LEFT, *game.first<oMGDLDCGeneralBtn>());
  frames(12);
  auto* name = game.first<oMGDLDCName>();
  ASSERT_TRUE(name->visible);
  float l, t, r, b;
  ASSERT_TRUE(name->bbox(&l, &t, &r, &b));
  frames(11);
  float wx, wy;
  game.roomToWindow((l + r) / 2, (t + b) / 2, &wx, &wy);
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, wx, wy);
  frames(1);
  pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, wx, wy);
  frames(2);
  ASSERT_TRUE(name->active);
  EXPECT_TRUE(SDL_IsTextInputActive());

  // Typed text, and a Backspace that takes the whole é.
  const std::string before = name->text;
  pushKey(SDL_KEYDOWN, SDLK_r);
  pushText("r\xC3\xA9");
  pushKey(SDL_KEYUP, SDLK_r);
  frames(2);
  EXPECT_EQ(name->text, before + "r\xC3\xA9");
  pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
  pushKey(SDL_KEYUP, SDLK_BACKSPACE);
  frames(2);
  EXPECT_EQ(level->data.name, before + "r");
  EXPECT_EQ(game.roomName(), "rLevelCreateData") << "the R went into the field";

  // A right click resets the level (its last left press was a click).
  click(SDL_BUTTON_RIGHT, *level);
  EXPECT_EQ(level->data.name, "");
  EXPECT_EQ(level->data.startDressup, newLevelRecord().startDressup);

  // Home: the portrait window again.
  click(SDL_BUTTON_LEFT, *game.first<obj_btnBackParental>());
  for (int f = 0; f < 60 && game.roomName() != "rm_menu"; ++f) frames(1);
  ASSERT_EQ(game.roomName(), "rm_menu");
  EXPECT_EQ(windowSize(), (std::pair{575, 1024}));
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
