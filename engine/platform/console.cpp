/*
 * Keeps a bounded history of messages in memory and, while echo is on, also writes each one to
 * stderr.
 */
#include "engine/platform/console.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {

void Console::line(std::string_view msg) {
  if (echo_) {
    std::fwrite(msg.data(), 1, msg.size(), stderr);
    std::fputc('\n', stderr);
  }
  // At 10000 kept lines this erases 10000 - 10000 + 1 = 1 from the front, leaving room for the new
  // one.
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + (lines_.size() - kMaxLines + 1));
  lines_.emplace_back(msg);
}

void Console::debugLog(std::string_view msg) {
  line(kFrame);
  line(msg);
  line(kFrame);
}

bool Console::contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine
