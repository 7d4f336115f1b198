#pragma once
// The desktop's platform services through SDL: the per-user data folder, the screen saver, web
// links and the window message box.
#include <filesystem>
#include <string_view>

#include "engine/platform/message_box.hpp"
#include "engine/platform/power.hpp"
#include "engine/platform/url_opener.hpp"

namespace engine {

class Console;

// SDL's preference folder for an organisation and an application; failing that the fallback
// folder of the application (engine/platform/profile.hpp).
std::filesystem::path sdlSaveDir(std::string_view org, std::string_view app);

// Keeps the screen saver off while the video subsystem runs.
class SdlPower final : public Power {
public:
  void keepScreenAwake() override;
};

// Hands http(s) and mailto URLs to the desktop (SDL_OpenURL); any other scheme is refused
// and, when a console is given, reported there.
class DesktopUrlOpener : public UrlOpener {
public:
  explicit DesktopUrlOpener(Console* console = nullptr) : console_(console) {}
  void open(std::string_view url) override;

private:
  Console* console_;
};

// Shows a desktop box's message in an SDL message box over `window` (an SDL_Window*, or
// nullptr for none). Call from the thread that made the window: the main thread.
DesktopMessageBox::Present sdlMessageBoxPresenter(void* window);

}  // namespace engine
