#include "engine/platform/message_box.hpp"

#include <SDL.h>

#include <system_error>
#include <thread>

#include "engine/platform/console.hpp"

namespace engine {

MessageBoxService::~MessageBoxService() = default;

void DesktopMessageBox::show(std::string_view text) {
  const std::string msg(text);
  console_.line("message: " + msg);
  if (!window_ || !window_()) return;
  // The box waits for the player on a thread of its own, so the game goes on meanwhile. It has
  // no parent window: a parent may only be used from the thread that made it.
  try {
    std::thread([msg] {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Message", msg.c_str(), nullptr);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the console line stands for the box.
  }
}

}  // namespace engine
