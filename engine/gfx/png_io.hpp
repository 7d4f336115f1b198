#pragma once
// PNG reading and writing of CPU images (libpng).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/types.hpp"

namespace engine {

class Files;

// A PNG file as RGBA (any colour type, palette, grey or 16-bit). nullopt when it cannot be read.
std::optional<Image> loadImageFile(const std::filesystem::path& path);
// The width and height a PNG file says it has (its header alone is read).
std::optional<std::pair<int, int>> pngFileSize(const std::filesystem::path& path);
// Reads rel through the file areas (the save copy first, else the package's).
std::optional<Image> loadImage(const Files& files, std::string_view rel);
// Reads a PNG a band of rows at a time, top to bottom, as the same RGBA loadImageFile gives, so
// that a big picture can go to its texture without all its pixels on the CPU side at once. Only
// files that need no colour conversion open: 8-bit RGB or RGBA, not interlaced, in sRGB (no gamma
// but sRGB's, no colour profile, no transparent colour); every other file is read whole with
// loadImageFile.
class PngRowReader {
public:
  PngRowReader() = default;
  ~PngRowReader();
  PngRowReader(const PngRowReader&) = delete;
  PngRowReader& operator=(const PngRowReader&) = delete;

  bool open(const std::filesystem::path& path);
  int width() const { return width_; }
  int height() const { return height_; }
  // The next `rows` rows into `dst`, width * 4 bytes a row; false on a damaged file or past the
  // last row (what is left of the file is not read then).
  bool read(int rows, std::uint8_t* dst);

private:
  void close();
  struct State;
  State* state_ = nullptr;
  int width_ = 0, height_ = 0, next_ = 0;
};

// The PNG encoding of an image; nullopt for an empty image or an encoder failure.
std::optional<std::vector<std::uint8_t>> encodePng(const Image& image);
// Writes the image as PNG into the save area, atomically (temporary file, then rename).
[[nodiscard]] bool savePng(Files& files, const Image& image, std::string_view rel);

}  // namespace engine
