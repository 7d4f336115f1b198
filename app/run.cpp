// The run loop of the game. Here the game's facts meet the engine: the reference area, the save
// folder's name and the backends (SDL in a window, the software canvas for a headless picture,
// the null ones otherwise).
#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "app/options.hpp"
#include "engine/core/engine.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_input.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/sdl_text.hpp"
#include "frame/core/game.hpp"
#include "frame/view/setup_view.hpp"

#ifndef GAME_PACKAGE_DIR
#define GAME_PACKAGE_DIR "package"
#endif
#ifndef GAME_AD_APP_KEY
#error "GAME_AD_APP_KEY is a setting of the build"
#endif
#ifndef GAME_AD_APP_KEY_IOS
#error "GAME_AD_APP_KEY_IOS is a setting of the build"
#endif

namespace {

// The game's reference area, the size of its rooms.
constexpr int kRoomW = static_cast<int>(kRefWidth), kRoomH = static_cast<int>(kRefHeight);
// The per-user save folder: SDL's preference folder of this organisation and application.
constexpr const char* kSaveOrg = "studio";
constexpr const char* kSaveApp = "dressup";

bool writeScreenshot(engine::Renderer& renderer, const std::filesystem::path& file) {
  engine::Image img = renderer.readPixels(engine::kNoTexture);
  auto png = engine::encodePng(img);
  if (!png) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  return static_cast<bool>(out);
}

struct WindowSize {
  int w, h;
};

// The window (or headless canvas) when --window is not given. Headless it is the reference area
// itself, so a picture of the game is exactly that size; a window is three quarters of it, to
// fit smaller screens.
WindowSize defaultWindow(bool headless) {
  if (headless) return {kRoomW, kRoomH};
  return {kRoomW * 3 / 4, kRoomH * 3 / 4};
}

}  // namespace

int runApp(const AppOptions& opt) {
  engine::EngineServices s;
  s.profile.os = opt.os;
  s.profile.language = opt.language ? *opt.language : engine::systemLanguageFromEnvironment();
  s.profile.seed = opt.seedSet ? opt.seed : std::random_device{}();
  const std::filesystem::path package =
      opt.packageDir.empty() ? std::filesystem::path(GAME_PACKAGE_DIR) : opt.packageDir;
  const std::filesystem::path save =
      opt.saveDir.empty() ? engine::sdlSaveDir(kSaveOrg, kSaveApp) : opt.saveDir;
  std::error_code ec;
  if (!std::filesystem::is_directory(package, ec))
    std::cerr << "no package folder " << package.string() << ": pictures and sounds will be missing\n";
  std::filesystem::create_directories(save, ec);
  s.files = std::make_unique<engine::Files>(package, save);
  s.clock = std::make_unique<engine::SystemClock>();
  s.fonts = engine::makeSdlFontEngine();
  s.power = std::make_unique<engine::SdlPower>();

  auto log = [](std::string_view m) { std::cerr << m << "\n"; };
  const WindowSize fallback = defaultWindow(opt.headless);
  const int windowW = opt.windowSet ? opt.windowW : fallback.w;
  const int windowH = opt.windowSet ? opt.windowH : fallback.h;
  engine::SdlInput* sdlInput = nullptr;
  engine::DesktopMessageBox* messageBox = nullptr;
  bool sdlVideo = false;
  if (!opt.headless) {
    // With no display SDL would fall back on its window-less drivers, which show nothing (and
    // load system libraries that are never unloaded): only real displays are tried, unless the
    // environment names a driver (SDL_VIDEODRIVER wins over this).
    std::string displays;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
      const std::string driver = SDL_GetVideoDriver(i);
      if (driver == "offscreen" || driver == "dummy") continue;
      displays += (displays.empty() ? "" : ",") + driver;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, displays.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
      sdlVideo = true;
      engine::SdlWindowConfig cfg;
      cfg.title = "Dress-up studio";
      cfg.windowW = windowW;
      cfg.windowH = windowH;
      cfg.surfaceW = kRoomW;
      cfg.surfaceH = kRoomH;
      s.renderer = engine::makeSdlRenderer(cfg, log);
    } else {
      log(std::string("no display (") + SDL_GetError() + "): use --headless to run without a window");
      return 1;
    }
    if (!s.renderer) {
      log("cannot open a window; use --headless to run without one");
      if (sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return 1;
    }
    // Sound on the default device; without one the game runs muted.
    s.audio = engine::makeSdlAudio(log);
    auto in = std::make_unique<engine::SdlInput>(windowW, windowH);
    sdlInput = in.get();
    s.input = std::move(in);
    // The editor's landscape room asks for its own window size; text fields paste from the
    // desktop's clipboard.
    s.window = std::make_unique<engine::SdlWindowSizer>(s.renderer->nativeWindow());
    s.clipboard = std::make_unique<engine::SdlClipboard>();
    auto box = std::make_unique<engine::DesktopMessageBox>(
        engine::sdlMessageBoxPresenter(s.renderer->nativeWindow()));
    messageBox = box.get();
    s.messageBox = std::move(box);
  } else if (!opt.screenshot.empty()) {
    // Headless with a picture wanted: draw on the window-less software canvas.
    engine::SdlCanvasConfig cfg;
    cfg.canvasW = windowW;
    cfg.canvasH = windowH;
    cfg.surfaceW = kRoomW;
    cfg.surfaceH = kRoomH;
    s.renderer = engine::makeSdlRenderer(cfg, log);
  }
  if (!s.renderer) s.renderer = engine::makeNullRenderer(kRoomW, kRoomH);
  if (!s.input) s.input = std::make_unique<engine::ScriptedInput>();

  int rc = 0;
  {
    Game game(std::move(s));
    if (opt.openLinks) game.setUrlOpener(std::make_unique<engine::DesktopUrlOpener>(&game.console()));
    game.setWindowSize(windowW, windowH);
    game.adAppKeys = {GAME_AD_APP_KEY_IOS, GAME_AD_APP_KEY};
    game.start(0);
    const auto frameTime = std::chrono::microseconds(1000000 / engine::kRoomSpeed);
    auto next = std::chrono::steady_clock::now();
    for (long f = 0; (opt.frames < 0 || f < opt.frames) && !game.quitRequested(); ++f) {
      // A real window reports its size (the player may resize it); headless, the window is the
      // engine's virtual one, whose size only the game's own requests change.
      int w, h;
      if (sdlInput && game.renderer().outputSize(&w, &h)) {
        game.setWindowSize(w, h);
        if (sdlInput) sdlInput->setWindowSize(w, h);
      }
      game.runFrame();
      // A message box asked for in this frame is shown now, on this thread, between frames.
      if (messageBox) messageBox->presentPending();
      if (!opt.headless) {
        next += frameTime;
        const auto now = std::chrono::steady_clock::now();
        if (next < now) next = now;  // never try to catch up after a stall
        std::this_thread::sleep_until(next);
      }
    }
    if (!opt.screenshot.empty() && !writeScreenshot(game.renderer(), opt.screenshot)) {
      log("cannot write the screenshot " + opt.screenshot.string());
      rc = 1;
    }
  }
  if (sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return rc;
}
