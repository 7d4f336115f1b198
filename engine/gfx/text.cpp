#include "engine/gfx/text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

TTF_Font* ttf(void* f) { return static_cast<TTF_Font*>(f); }

std::optional<Image> fromSurface(SDL_Surface* s) {
  if (!s) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return std::nullopt;
  Image img(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(img.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

}  // namespace

std::unique_ptr<Font> Font::open(const std::filesystem::path& path, int size, FontStyle style) {
  if (size <= 0) return nullptr;
  if (TTF_Init() != 0) return nullptr;  // counted: every open font holds one
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) {
    TTF_Quit();
    return nullptr;
  }
  if (style == FontStyle::Bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  return std::unique_ptr<Font>(new Font(f, size));
}

Font::~Font() {
  TTF_CloseFont(ttf(font_));
  TTF_Quit();
}

int Font::lineHeight() const { return TTF_FontLineSkip(ttf(font_)); }

std::optional<Image> Font::render(std::string_view text, int wrapWidth, HAlign align) const {
  if (text.empty()) return Image(1, std::max(1, lineHeight()));
  const std::string s(text);
  TTF_SetFontWrappedAlign(ttf(font_), align == HAlign::Centre  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surf =
      TTF_RenderUTF8_Blended_Wrapped(ttf(font_), s.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
  return fromSurface(surf);
}

bool Font::measure(std::string_view text, int wrapWidth, int* w, int* h) const {
  // Wrapped layout is only known to the renderer; single lines are measured directly.
  if (wrapWidth <= 0 && text.find('\n') == std::string_view::npos) {
    if (text.empty()) {
      if (w) *w = 1;
      if (h) *h = std::max(1, lineHeight());
      return true;
    }
    const std::string s(text);
    int tw = 0, th = 0;
    if (TTF_SizeUTF8(ttf(font_), s.c_str(), &tw, &th) != 0) return false;
    if (w) *w = tw;
    if (h) *h = th;
    return true;
  }
  auto img = render(text, wrapWidth);
  if (!img) return false;
  if (w) *w = img->width;
  if (h) *h = img->height;
  return true;
}

TextRenderer::TextRenderer(std::filesystem::path regularFont, std::filesystem::path boldFont)
    : regular_(std::move(regularFont)), bold_(std::move(boldFont)) {}

TextRenderer::~TextRenderer() = default;

const Font* TextRenderer::font(int size, FontStyle style) {
  const auto key = std::make_pair(size, static_cast<int>(style));
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  std::unique_ptr<Font> f;
  if (style == FontStyle::Bold && !bold_.empty()) f = Font::open(bold_, size, FontStyle::Regular);
  if (!f) f = Font::open(regular_, size, style);  // synthesised bold when there is no bold face
  const Font* out = f.get();
  if (f) fonts_.emplace(key, std::move(f));
  return out;
}

bool TextRenderer::prepare(std::string_view text, int size, FontStyle style, int wrapWidth) {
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
