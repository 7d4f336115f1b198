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
    SDL_free(pref);
    return p;
  }
  return fallbackSaveDir(app);
}

void SdlPower::keepScreenAwake() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

void DesktopUrlOpener::open(std::string_view url) {
  if (!isOpenableUrl(url)) {
    if (console_) console_->line("url refused: " + std::string(url));
    return;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0 && console_)
    console_->line("url could not be opened: " + std::string(url) + " (" + SDL_GetError() + ")");
}


DesktopMessageBox::Present sdlMessageBoxPresenter(void* window) {
  return [window](const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Message", text.c_str(),
                             static_cast<SDL_Window*>(window));
  };
}

}  // namespace engine
