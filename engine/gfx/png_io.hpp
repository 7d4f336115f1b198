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
// The PNG encoding of an image; nullopt for an empty image or an encoder failure.
std::optional<std::vector<std::uint8_t>> encodePng(const Image& image);
// Writes the image as PNG into the save area, atomically (temporary file, then rename).
[[nodiscard]] bool savePng(Files& files, const Image& image, std::string_view rel);

}  // namespace engine
