#pragma once
// Opening web pages and mail links outside the game.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Console;

class UrlOpener {
public:
  virtual ~UrlOpener();
  virtual void open(std::string_view url) = 0;

  // True for an "http://", "https://" (with something after the scheme) or "mailto:" URL
  // (scheme in any letter case) without spaces or control characters.
  static bool isOpenableUrl(std::string_view url);
};

// Keeps every requested URL, in order, and opens nothing: tests and headless runs.
class RecordingUrlOpener : public UrlOpener {
public:
  void open(std::string_view url) override { urls_.emplace_back(url); }
  const std::vector<std::string>& urls() const { return urls_; }
  void clear() { urls_.clear(); }

private:
  std::vector<std::string> urls_;
};

}  // namespace engine
