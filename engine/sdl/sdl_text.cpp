/*
 * Opens TrueType fonts through SDL2_ttf and turns text into RGBA images. The engine's open()
 * yields a font whose render() draws white text and passes the surface through fromSurface() into
 * an Image. measure() asks the library for the size of a single line, but lays out wrapped or
 * multi-line text by calling render(). The library's init count is shared state: each open font
 * holds one init until it is destroyed.
 */
#include "engine/sdl/sdl_text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Takes ownership of s and frees it even when the conversion fails. A null surface, as from a
// failed render, becomes nullopt.
std::optional<Image> fromSurface(SDL_Surface* s) {
  if (!s) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return std::nullopt;
  Image img(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because the pitch may exceed four bytes per pixel.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(img.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

class SdlFont final : public Font {
public:
  // Holds one TTF_Init of its own, given back when it closes.
  SdlFont(TTF_Font* font, int size) : Font(size), font_(font) {}
  ~SdlFont() override {
    // The font must close before TTF_Quit(), since the last quit shuts the library down.
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  int lineHeight() const override { return TTF_FontLineSkip(font_); }

  std::optional<Image> render(std::string_view text, int wrapWidth, HAlign align) const override {
    if (text.empty()) return Image(1, std::max(1, lineHeight()));
    const std::string s(text);
    TTF_SetFontWrappedAlign(font_, align == HAlign::Centre  ? TTF_WRAPPED_ALIGN_CENTER
                                   : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks lines only at newlines; negative widths count as 0.
    SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(font_, s.c_str(), white,
                                                       static_cast<Uint32>(std::max(0, wrapWidth)));
    return fromSurface(surf);
  }

  bool measure(std::string_view text, int wrapWidth, int* w, int* h) const override {
    // Wrapped layout is only known to the renderer; single lines are measured directly.
    if (wrapWidth <= 0 && text.find('\n') == std::string_view::npos) {
      if (text.empty()) {
        if (w) *w = 1;
        if (h) *h = std::max(1, lineHeight());
        return true;
      }
      const std::string s(text);
      int tw = 0, th = 0;
      if (TTF_SizeUTF8(font_, s.c_str(), &tw, &th) != 0) return false;
      if (w) *w = tw;
      if (h) *h = th;
      return true;
    }
    // Alignment does not matter here, as only the image's size is used.
    auto img = render(text, wrapWidth, HAlign::Left);
    if (!img) return false;
    if (w) *w = img->width;
    if (h) *h = img->height;
    return true;
  }

private:
  TTF_Font* font_;
};

class SdlFontEngine final : public FontEngine {
public:
  std::unique_ptr<Font> open(const std::filesystem::path& path, int size, FontStyle style) override {
    if (size <= 0) return nullptr;
    if (TTF_Init() != 0) return nullptr;  // counted: every open font holds one
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
      TTF_Quit();
      return nullptr;
    }
    if (style == FontStyle::Bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    return std::make_unique<SdlFont>(f, size);
  }
};

}  // namespace

std::unique_ptr<FontEngine> makeSdlFontEngine() { return std::make_unique<SdlFontEngine>(); }

}  // namespace engine
