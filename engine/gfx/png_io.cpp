#include "engine/gfx/png_io.hpp"

#include <png.h>

#include <new>

#include "engine/data/files.hpp"

namespace engine {

namespace {

// Reads the image that `image` has begun reading; frees libpng's state in every case.
std::optional<Image> finishRead(png_image& image) {
  image.format = PNG_FORMAT_RGBA;
  std::optional<Image> out;
  try {
    out.emplace(static_cast<int>(image.width), static_cast<int>(image.height));
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    return std::nullopt;
  }
  if (!png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

png_image blankImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

std::optional<Image> loadImageFile(const std::filesystem::path& path) {
  png_image image = blankImage();
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    png_image_free(&image);
    return std::nullopt;
  }
  return finishRead(image);
}

std::optional<std::pair<int, int>> pngFileSize(const std::filesystem::path& path) {
  png_image image = blankImage();
  const bool ok = png_image_begin_read_from_file(&image, path.c_str()) != 0;
  const std::pair<int, int> size{static_cast<int>(image.width), static_cast<int>(image.height)};
  png_image_free(&image);
  if (!ok || size.first <= 0 || size.second <= 0) return std::nullopt;
  return size;
}

std::optional<Image> loadImage(const Files& files, std::string_view rel) {
  auto path = files.resolveRead(rel);
  if (!path) return std::nullopt;
  return loadImageFile(*path);
}

std::optional<std::vector<std::uint8_t>> encodePng(const Image& image) {
  if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return std::nullopt;
  png_image png = blankImage();
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t bytes = 0;
  if (!png_image_write_get_memory_size(png, bytes, 0, image.rgba.data(), 0, nullptr) || bytes == 0)
    return std::nullopt;
  std::vector<std::uint8_t> out(bytes);
  if (!png_image_write_to_memory(&png, out.data(), &bytes, 0, image.rgba.data(), 0, nullptr))
    return std::nullopt;
  out.resize(bytes);
  return out;
}

bool savePng(Files& files, const Image& image, std::string_view rel) {
  auto bytes = encodePng(image);
  if (!bytes) return false;
  return files.writeBytes(rel, bytes->data(), bytes->size());
}

}  // namespace engine
