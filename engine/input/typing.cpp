#include "engine/input/typing.hpp"

#include <cstdint>

#include "engine/input/input.hpp"

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the valid UTF-8 sequence at the start of s, or 0 when it is not one.
std::size_t sequenceLength(std::string_view s, char32_t* cp) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t n;
  char32_t c, min;
  if (b0 < 0x80) {
    *cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    n = 2, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, c = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  *cp = c;
  return n;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Appends s made safe; Backspace characters are handled by the caller.
void appendSafe(std::string& out, std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    char32_t cp = 0;
    const std::size_t n = sequenceLength(s.substr(i), &cp);
    if (n == 0) {
      out += kReplacement;
      ++i;
    } else {
      if (isControl(cp)) out += ' ';
      else out.append(s.substr(i, n));
      i += n;
    }
  }
}

}  // namespace

std::string sanitiseText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendSafe(out, text);
  return out;
}

void TypingBuffer::apply(std::string_view typed) {
  std::size_t start = 0;
  while (start <= typed.size()) {
    const std::size_t bs = typed.find(kTypedBackspace, start);
    appendSafe(text_, typed.substr(start, bs == std::string_view::npos ? std::string_view::npos : bs - start));
    if (bs == std::string_view::npos) break;
    // The buffer is valid UTF-8: step back over continuation bytes to the start of the last
    // character.
    if (!text_.empty()) {
      std::size_t end = text_.size() - 1;
      while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
      text_.erase(end);
    }
    start = bs + 1;
  }
}

}  // namespace engine
