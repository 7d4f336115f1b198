#pragma once
// Requests for the size of the game's window.
#include <vector>

namespace engine {

class WindowSizer {
public:
  virtual ~WindowSizer();
  // Asks for a window of w x h pixels (both at least 1); false when the platform cannot give it
  // (no window, a refusal), and the window keeps its size.
  virtual bool requestSize(int w, int h) = 0;
};

// No real window (headless runs and tests, the default): every request is granted at once, so
// the engine's idea of the window takes the new size. Keeps the requests, in order.
class VirtualWindow final : public WindowSizer {
public:
  struct Size {
    int w, h;
    bool operator==(const Size&) const = default;
  };
  bool requestSize(int w, int h) override {
    requests_.push_back({w, h});
    return true;
  }
  const std::vector<Size>& requests() const { return requests_; }

private:
  std::vector<Size> requests_;
};

}  // namespace engine
