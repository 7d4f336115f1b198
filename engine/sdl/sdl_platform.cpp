/*
 * Carries out the engine's platform requests through SDL: save folder, screen saver, links,
 * clipboard, window size and message boxes. The screen saver and clipboard calls check for SDL's
 * video part first and do nothing, or give empty text, without it.
 */
#include "engine/sdl/sdl_platform.hpp"

#include <SDL.h>

#include <string>

#include "engine/platform/console.hpp"
#include "engine/platform/profile.hpp"

namespace engine {

std::filesystem::path sdlSaveDir(std::string_view org, std::string_view app) {
  const std::string o(org), a(app);
  if (char* pref = SDL_GetPrefPath(o.c_str(), a.c_str())) {
    std::filesystem::path p(pref);
    // SDL allocated the string, so it is released with SDL_free once the path holds its own copy.
    SDL_free(pref);
    return p;
  }
  return fallbackSaveDir(app);
}

void SdlPower::keepScreenAwake() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

void DesktopUrlOpener::open(std::string_view url) {
  // Refused URLs never reach the system's handler.
  if (!isOpenableUrl(url)) {
    if (console_) console_->line("url refused: " + std::string(url));
    return;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0 && console_)
    console_->line("url could not be opened: " + std::string(url) + " (" + SDL_GetError() + ")");
}

std::string SdlClipboard::text() const {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
  char* t = SDL_GetClipboardText();
  if (!t) return {};
  std::string out(t);
  SDL_free(t);
  return out;
}

void SdlClipboard::setText(std::string_view text) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(std::string(text).c_str());
}

bool SdlWindowSizer::requestSize(int w, int h) {
  auto* window = static_cast<SDL_Window*>(window_);
  if (!window || w < 1 || h < 1) return false;
  // This SDL call reports no result, so true means the request was made.
  SDL_SetWindowSize(window, w, h);
  return true;
}

DesktopMessageBox::Present sdlMessageBoxPresenter(void* window) {
  // The function keeps the bare pointer, so the window must outlive it.
  return [window](const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Message", text.c_str(),
                             static_cast<SDL_Window*>(window));
  };
}

}  // namespace engine
