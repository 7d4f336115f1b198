#pragma once
// The desktop's platform services through SDL: the per-user data folder, the screen saver, web
// links, the window message box, the clipboard and the window's size.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/clipboard.hpp"
#include "engine/platform/message_box.hpp"
#include "engine/platform/power.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/platform/window_sizer.hpp"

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

// The system clipboard (SDL_GetClipboardText / SDL_SetClipboardText); empty without video.
class SdlClipboard final : public Clipboard {
public:
  std::string text() const override;
  void setText(std::string_view text) override;
};

// Resizes an SDL window (an SDL_Window*); refuses without one.
class SdlWindowSizer final : public WindowSizer {
public:
  explicit SdlWindowSizer(void* window) : window_(window) {}
  bool requestSize(int w, int h) override;

private:
  void* window_;
};

// Shows a desktop box's message in an SDL message box over `window` (an SDL_Window*, or
// nullptr for none). Call from the thread that made the window: the main thread.
DesktopMessageBox::Present sdlMessageBoxPresenter(void* window);

}  // namespace engine
