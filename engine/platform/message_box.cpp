#include "engine/platform/message_box.hpp"

#include <SDL.h>

#include "engine/platform/console.hpp"

namespace engine {

MessageBoxService::~MessageBoxService() = default;

void DesktopMessageBox::show(std::string_view text) {
  void* window = window_ ? window_() : nullptr;
  const std::string msg(text);
  if (window &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Message", msg.c_str(),
                               static_cast<SDL_Window*>(window)) == 0)
    return;
  console_.line("message: " + msg);
}

}  // namespace engine
