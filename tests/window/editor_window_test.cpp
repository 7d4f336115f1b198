// The level-data editor in a real window: entering it turns the portrait window landscape and
// leaving gives the portrait window back; SDL text input types into the name field (Backspace
// included) and a right click resets a level. Needs a display (CI runs under xvfb-run); skipped
// without one, or when SDL cannot start its video subsystem. The window driver waits for each
// window change and keeps the desktop's own pointer out of the test's clicks.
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
#include "window_driver.hpp"

namespace {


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
  window_test::WindowDriver drive(game, window, sdlInput);
  // After the touch lock of the last press, as a player's next tap comes.
  auto click = [&](Uint8 button, const engine::Instance& i) {
    drive.frames(11);
    return drive.click(button, i);
  };

  EXPECT_FALSE(SDL_IsTextInputActive()) << "off until a field is typed into";
  game.start(0);
  ASSERT_TRUE(drive.waitFor("the main menu", [&] { return game.roomName() == "rm_menu"; }));
  drive.frames(5);
  room_goto_ext(game, "rLevelCreateData", kEffectNone, true);
  ASSERT_TRUE(drive.waitFor("the editor room", [&] { return game.roomName() == "rLevelCreateData"; }));
  ASSERT_TRUE(drive.waitForWindowSize(1024, 575));
  EXPECT_EQ(game.renderer().surfaceWidth(), 1024);

  oMGDLDCLevelBtn* level = nullptr;
  game.forEach<oMGDLDCLevelBtnPlace>([&](oMGDLDCLevelBtnPlace& c) {
    if (c.key() == "2_1") level = game.get<oMGDLDCLevelBtn>(c.taskBtn);
  });
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(level->data.name.empty());
  ASSERT_TRUE(click(SDL_BUTTON_LEFT, *level));
  ASSERT_EQ(editorSelectedRecord(game), &level->data);
  ASSERT_TRUE(click(SDL_BUTTON_LEFT, *game.first<oMGDLDCGeneralBtn>()));
  drive.frames(12);
  auto* name = game.first<oMGDLDCName>();
  ASSERT_TRUE(name->visible);
  float l, t, r, b;
  ASSERT_TRUE(name->bbox(&l, &t, &r, &b));
  drive.frames(11);
  float wx, wy;
  game.roomToWindow((l + r) / 2, (t + b) / 2, &wx, &wy);
  ASSERT_TRUE(drive.click(SDL_BUTTON_LEFT, wx, wy));
  ASSERT_TRUE(name->active);
  EXPECT_TRUE(drive.waitFor("SDL's text input turned on", [] { return SDL_IsTextInputActive() == SDL_TRUE; }));

  // Typed text, and a Backspace that takes the whole é.
  const std::string before = name->text;
  drive.pushKey(SDL_KEYDOWN, SDLK_r);
  drive.pushText("r\xC3\xA9");
  drive.pushKey(SDL_KEYUP, SDLK_r);
  drive.frames(2);
  EXPECT_EQ(name->text, before + "r\xC3\xA9");
  drive.pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
  drive.pushKey(SDL_KEYUP, SDLK_BACKSPACE);
  drive.frames(2);
  EXPECT_EQ(level->data.name, before + "r");
  EXPECT_EQ(game.roomName(), "rLevelCreateData") << "the R went into the field";

  // A right click resets the level (its last left press was a click).
  ASSERT_TRUE(click(SDL_BUTTON_RIGHT, *level));
  EXPECT_EQ(level->data.name, "");
  EXPECT_EQ(level->data.startDressup, newLevelRecord().startDressup);

  // Home: the portrait window again.
  ASSERT_TRUE(click(SDL_BUTTON_LEFT, *game.first<obj_btnBackParental>()));
  ASSERT_TRUE(drive.waitFor("the main menu again", [&] { return game.roomName() == "rm_menu"; }));
  EXPECT_TRUE(drive.waitForWindowSize(575, 1024));
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
