#include "engine/gfx/png_io.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/data/files.hpp"

namespace engine {

std::optional<Image> loadImageFile(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image img(rgba->w, rgba->h);
  if (SDL_LockSurface(rgba) == 0) {
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(img.at(0, y), src + static_cast<std::size_t>(y) * rgba->pitch,
                  static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  return img;
}

std::optional<Image> loadImage(const Files& files, std::string_view rel) {
  auto path = files.resolveRead(rel);
  if (!path) return std::nullopt;
  return loadImageFile(*path);
}

namespace {

// An SDL_RWops that appends everything written to a byte vector.
Sint64 vecSize(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 vecSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* pos = static_cast<Sint64*>(rw->hidden.unknown.data2);
  const Sint64 size = vecSize(rw);
  Sint64 p = whence == RW_SEEK_SET ? offset : whence == RW_SEEK_CUR ? *pos + offset : size + offset;
  if (p < 0) return -1;
  *pos = p;
  return p;
}
size_t vecRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t vecWrite(SDL_RWops* rw, const void* data, size_t size, size_t num) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  auto* pos = static_cast<Sint64*>(rw->hidden.unknown.data2);
  const size_t n = size * num;
  const size_t at = static_cast<size_t>(*pos);
  if (out->size() < at + n) out->resize(at + n);
  if (n) std::memcpy(out->data() + at, data, n);
  *pos += static_cast<Sint64>(n);
  return num;
}
int vecClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodePng(const Image& image) {
  if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return std::nullopt;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!s) return std::nullopt;
  std::vector<std::uint8_t> out;
  Sint64 pos = 0;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(s);
    return std::nullopt;
  }
  rw->size = vecSize;
  rw->seek = vecSeek;
  rw->read = vecRead;
  rw->write = vecWrite;
  rw->close = vecClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->hidden.unknown.data2 = &pos;
  const int rc = IMG_SavePNG_RW(s, rw, 1);
  SDL_FreeSurface(s);
  if (rc != 0 || out.empty()) return std::nullopt;
  return out;
}

bool savePng(Files& files, const Image& image, std::string_view rel) {
  auto bytes = encodePng(image);
  if (!bytes) return false;
  return files.writeBytes(rel, bytes->data(), bytes->size());
}

}  // namespace engine
