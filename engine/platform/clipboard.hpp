#pragma once
// The system clipboard's text.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
  virtual ~Clipboard();
  // The clipboard's text as the platform holds it (possibly not valid UTF-8); empty when it
  // holds none.
  virtual std::string text() const = 0;
  virtual void setText(std::string_view text) = 0;
};

// A clipboard of its own, for headless runs and tests (the default).
class MemoryClipboard final : public Clipboard {
public:
  std::string text() const override { return text_; }
  void setText(std::string_view text) override { text_ = text; }

private:
  std::string text_;
};

}  // namespace engine
