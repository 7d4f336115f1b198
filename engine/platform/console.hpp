#pragma once
// The debug console: one-line messages to stderr, every line also kept (the last kMaxLines)
// so tests can check what was reported.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Console {
public:
  static constexpr std::size_t kMaxLines = 10000;
  static constexpr std::string_view kFrame = "===============";

  void line(std::string_view msg);      // one message, echoed to stderr when echo is on
  void debugLog(std::string_view msg);  // the message between two lines of kFrame (three lines)
  void setEcho(bool echo) { echo_ = echo; }
  bool echo() const { return echo_; }
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;  // some kept line contains text
  void clear() { lines_.clear(); }

private:
  bool echo_ = true;
  std::vector<std::string> lines_;
};

}  // namespace engine
