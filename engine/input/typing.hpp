#pragma once
// The keyboard's typing buffer: the text typed so far while some instance holds the keyboard.
// Typed characters go on at its end and Backspace takes off the last character (a whole UTF-8
// sequence, never a part of one). What goes in is made safe first: damaged UTF-8 becomes U+FFFD
// and control characters (line breaks and tabs among them) become spaces, so the buffer always
// holds valid UTF-8 without controls.
#include <string>
#include <string_view>

namespace engine {

// The text as valid UTF-8 without control characters: every byte that does not start a valid
// sequence (overlong forms, surrogates and code points past U+10FFFF included) becomes U+FFFD,
// every C0 or C1 control character and DEL a space.
std::string sanitiseText(std::string_view text);

class TypingBuffer {
public:
  const std::string& text() const { return text_; }
  // Replaces the buffer (made safe as above).
  void set(std::string_view text) { text_ = sanitiseText(text); }
  void clear() { text_.clear(); }
  // Applies a frame's typed text: each kTypedBackspace removes the last character, anything else
  // is made safe and appended.
  void apply(std::string_view typed);

private:
  std::string text_;
};

}  // namespace engine
