#pragma once
// Message boxes for the player (e.g. a picture that failed to load on the desktop build).
// Every message is a console line. The desktop box also shows the first message of a run in a
// window box; the recording one keeps the messages for tests.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Console;

class MessageBoxService {
public:
  virtual ~MessageBoxService();
  // The engine hands over its console when it takes the service.
  virtual void connect(Console& console) {}
  virtual void show(std::string_view text) = 0;
};

// The default: no window; every message is the console line "message: <text>".
class NullMessageBox : public MessageBoxService {
public:
  void connect(Console& console) override { console_ = &console; }
  void show(std::string_view text) override;

private:
  Console* console_ = nullptr;
};

class RecordingMessageBox : public MessageBoxService {
public:
  void show(std::string_view text) override { messages_.emplace_back(text); }
  const std::vector<std::string>& messages() const { return messages_; }

private:
  std::vector<std::string> messages_;
};

// The desktop build's box. Every message is a console line; the first message of the run is
// also shown in a window box, later ones are console lines only. A window box belongs to the
// main thread and holds it until the player closes it, so show() only queues it: the app's loop
// shows it between two frames (presentPending), and none is left open when the loop ends.
// Without a presenter (no window) every message is a console line only.
class DesktopMessageBox : public NullMessageBox {
public:
  using Present = std::function<void(const std::string& text)>;
  explicit DesktopMessageBox(Present present) : present_(std::move(present)) {}
  void show(std::string_view text) override;
  // Shows the queued box, if any, and returns when it is closed. Main thread only.
  void presentPending();

private:
  Present present_;
  std::optional<std::string> pending_;
  bool boxAsked_ = false;
};

}  // namespace engine
