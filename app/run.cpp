#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "app/options.hpp"
#include "engine/core/engine.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/gfx/sdl/sdl_renderer.hpp"
#include "frame/core/game.hpp"

#ifndef GAME_PACKAGE_DIR
#define GAME_PACKAGE_DIR "package"
#endif

namespace {

constexpr int kRoomW = 575, kRoomH = 1024;

bool writeScreenshot(engine::Renderer& renderer, const std::filesystem::path& file) {
  engine::Image img = renderer.readPixels(engine::kNoTexture);
  auto png = engine::encodePng(img);
  if (!png) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  return static_cast<bool>(out);
}

}  // namespace

int runApp(const AppOptions& opt) {
  engine::EngineServices s;
  s.profile.os = opt.os;
  s.profile.language = opt.language ? *opt.language : engine::systemLanguageFromEnvironment();
  s.profile.seed = opt.seedSet ? opt.seed : std::random_device{}();
  const std::filesystem::path package =
      opt.packageDir.empty() ? std::filesystem::path(GAME_PACKAGE_DIR) : opt.packageDir;
  const std::filesystem::path save = opt.saveDir.empty() ? engine::defaultSaveDir() : opt.saveDir;
  std::error_code ec;
  if (!std::filesystem::is_directory(package, ec))
    std::cerr << "no package folder " << package.string() << ": pictures and sounds will be missing\n";
  std::filesystem::create_directories(save, ec);
  s.files = std::make_unique<engine::Files>(package, save);
  s.clock = std::make_unique<engine::SystemClock>();

  auto log = [](std::string_view m) { std::cerr << m << "\n"; };
  const int windowW = opt.windowSet ? opt.windowW : kRoomW * 3 / 4;
  const int windowH = opt.windowSet ? opt.windowH : kRoomH * 3 / 4;
  engine::SdlInput* sdlInput = nullptr;
  bool sdlVideo = false;
  if (!opt.headless) {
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
      log(std::string("no video: ") + SDL_GetError());
    }
    if (!s.renderer) {
      log("cannot open a window; use --headless to run without one");
      if (sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return 1;
    }
    // Sound on the default device; without one the game runs muted.
    s.audio = engine::makeSdlAudio(log);
    auto in = std::make_unique<engine::SdlInput>();
    in->setWindowSize(windowW, windowH);
    sdlInput = in.get();
    s.input = std::move(in);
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
    game.setWindowSize(windowW, windowH);
    game.start(0);
    const auto frameTime = std::chrono::microseconds(1000000 / engine::kRoomSpeed);
    auto next = std::chrono::steady_clock::now();
    for (long f = 0; (opt.frames < 0 || f < opt.frames) && !game.quitRequested(); ++f) {
      int w, h;
      if (game.renderer().outputSize(&w, &h)) {
        game.setWindowSize(w, h);
        if (sdlInput) sdlInput->setWindowSize(w, h);
      }
      game.runFrame();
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
