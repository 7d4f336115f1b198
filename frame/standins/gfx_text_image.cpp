// Stand-in until the real one lands.
#include "frame/standins/gfx_text_image.hpp"

#include <cstring>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

std::optional<engine::Image> standinTextImage(std::string_view text, int size, int, int maxWidth) {
  if (text.empty() || size <= 0) return std::nullopt;
  // SDL_ttf counts its initialisations, so each success here needs the one TTF_Quit below, and
  // other users of the library keep theirs.
  if (TTF_Init() != 0) return std::nullopt;
  std::optional<engine::Image> out;
  if (TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", size)) {
    const std::string s(text);
    SDL_Surface* rendered =
        maxWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), {255, 255, 255, 255},
                                                      static_cast<Uint32>(maxWidth))
                     : TTF_RenderUTF8_Blended(font, s.c_str(), {255, 255, 255, 255});
    if (rendered) {
      // On a little-endian machine ABGR8888 lies in memory as R, G, B, A bytes.
      if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0)) {
        engine::Image img(rgba->w, rgba->h);
        // Copied row by row because a surface's pitch can exceed w * 4 bytes.
        for (int y = 0; y < rgba->h; ++y)
          std::memcpy(img.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                      static_cast<std::size_t>(rgba->w) * 4);
        out = std::move(img);
        SDL_FreeSurface(rgba);
      }
      // Freed whether or not the conversion worked.
      SDL_FreeSurface(rendered);
    }
    // The font has to close before TTF_Quit, which may shut the library down.
    TTF_CloseFont(font);
  }
  TTF_Quit();
  return out;
}
