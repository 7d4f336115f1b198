/*
 * Turns text into RGBA pictures, opening a font when its size and style are first needed and
 * keeping it for later calls. prepare() stores what render() returns, and fill() copies that
 * picture out, so it needs a successful prepare() first.
 */
#include "engine/gfx/text.hpp"

#include <algorithm>
#include <cstring>

namespace engine {

TextRenderer::TextRenderer(FontEngine& fonts, std::filesystem::path regularFont,
                           std::filesystem::path boldFont)
    : engine_(fonts), regular_(std::move(regularFont)), bold_(std::move(boldFont)) {}

TextRenderer::~TextRenderer() = default;

const Font* TextRenderer::font(int size, FontStyle style) {
  const auto key = std::make_pair(size, static_cast<int>(style));
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  std::unique_ptr<Font> f;
  // The bold file is opened as Regular because its face is already bold.
  if (style == FontStyle::Bold && !bold_.empty()) f = engine_.open(bold_, size, FontStyle::Regular);
  if (!f) f = engine_.open(regular_, size, style);  // synthesised bold when there is no bold face
  // The raw pointer is taken before ownership moves into the map. A failed open is not cached, so
  // the next call tries again.
  const Font* out = f.get();
  if (f) fonts_.emplace(key, std::move(f));
  return out;
}

bool TextRenderer::prepare(std::string_view text, int size, FontStyle style, int wrapWidth) {
  // A failed render also drops the picture prepared before.
  prepared_ = render(text, size, style, wrapWidth);
  return prepared_.has_value();
}

bool TextRenderer::fill(std::uint8_t* block, std::size_t bytes) const {
  if (!prepared_ || !block || bytes < prepared_->rgba.size()) return false;
  std::memcpy(block, prepared_->rgba.data(), prepared_->rgba.size());
  return true;
}

std::optional<Image> TextRenderer::render(std::string_view text, int size, FontStyle style,
                                          int wrapWidth) {
  const Font* f = font(size, style);
  if (!f) return std::nullopt;
  // Wrapped lines are centred on each other: interface texts stand centred on their ink.
  return f->render(text, std::max(0, wrapWidth), HAlign::Centre);
}

}  // namespace engine
