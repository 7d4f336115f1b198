#pragma once
// Message boxes for the player (e.g. a picture that failed to load on the desktop build).
// On the desktop a console line, and while a window exists also a window message box that does
// not hold the game up (the frame loop goes on while it waits for the player); the recording one
// keeps the messages for tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Console;

class MessageBoxService {
public:
  virtual ~MessageBoxService();
  virtual void show(std::string_view text) = 0;
};

class RecordingMessageBox : public MessageBoxService {
public:
  void show(std::string_view text) override { messages_.emplace_back(text); }
  const std::vector<std::string>& messages() const { return messages_; }

private:
  std::vector<std::string> messages_;
};

// window() gives the SDL window, or nullptr when there is none (headless: the console line only).
class DesktopMessageBox : public MessageBoxService {
public:
  DesktopMessageBox(Console& console, std::function<void*()> window)
      : console_(console), window_(std::move(window)) {}
  void show(std::string_view text) override;

private:
  Console& console_;
  std::function<void*()> window_;
};

}  // namespace engine
