/*
 * Decides by characters and scheme alone whether a URL may be opened.
 */
#include "engine/platform/url_opener.hpp"

namespace engine {

namespace {

// Only s is lowered, so prefix must already be lowercase.
bool startsWithIgnoreCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

UrlOpener::~UrlOpener() = default;

bool UrlOpener::isOpenableUrl(std::string_view url) {
  for (char c : url) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the test below; the cast
    // lets them pass.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  for (std::string_view scheme : {"http://", "https://", "mailto:"})
    if (startsWithIgnoreCase(url, scheme)) return url.size() > scheme.size();
  return false;
}

}  // namespace engine
