/*
 * Reads and writes PNG files in two ways. Whole images go through libpng's simplified png_image
 * calls: the loaders begin a read, then share one helper that allocates the pixels and finishes
 * it, while saving encodes to memory before any file is written. The row reader uses the classic
 * libpng calls instead, keeping the file and the decoder open between calls; open() must succeed
 * before read(), and an error in either closes everything.
 */
#include "engine/gfx/png_io.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <new>

#include "engine/data/files.hpp"

namespace engine {

namespace {

// Reads the image that `image` has begun reading; frees libpng's state in every case.
std::optional<Image> finishRead(png_image& image) {
  image.format = PNG_FORMAT_RGBA;
  std::optional<Image> out;
  try {
    // The size comes from the file's header, so a picture too big for memory ends as nullopt here
    // instead of an exception leaving with libpng's state still held.
    out.emplace(static_cast<int>(image.width), static_cast<int>(image.height));
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    return std::nullopt;
  }
  // A row stride of 0 means tightly packed rows, which is how Image holds them. On success libpng
  // frees its own state, so only the failing paths call png_image_free.
  if (!png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

// libpng wants the version set and the rest zeroed before a png_image is used; png_image_free then
// does nothing on one that never got any state.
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
  // A failed header read and a size that is not positive as an int both give nullopt.
  if (!ok || size.first <= 0 || size.second <= 0) return std::nullopt;
  return size;
}

std::optional<Image> loadImage(const Files& files, std::string_view rel) {
  auto path = files.resolveRead(rel);
  if (!path) return std::nullopt;
  return loadImageFile(*path);
}

// libpng's reader, its file, and nothing else: libpng reports errors by longjmp, so the functions
// that call it hold no objects with destructors.
struct PngRowReader::State {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
};

PngRowReader::~PngRowReader() { close(); }

// Can be called at any stage, also on a half-opened or already closed reader. The decoder goes
// before the file it reads from, and the zeroed sizes make the reader look unopened.
void PngRowReader::close() {
  if (!state_) return;
  if (state_->png) png_destroy_read_struct(&state_->png, state_->info ? &state_->info : nullptr, nullptr);
  if (state_->file) std::fclose(state_->file);
  delete state_;
  state_ = nullptr;
  width_ = height_ = next_ = 0;
}

bool PngRowReader::open(const std::filesystem::path& path) {
  close();
  state_ = new (std::nothrow) State;
  if (!state_) return false;
  State& s = *state_;
  s.file = std::fopen(path.c_str(), "rb");
  if (s.file) s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (s.png) s.info = png_create_info_struct(s.png);
  // Each step above runs only if the one before it worked, so a null info covers a failed fopen as
  // well as both failed libpng allocations.
  if (!s.info) {
    close();
    return false;
  }
  // An error in the libpng calls below jumps back to here with a non-zero result, and the reader
  // is closed.
  if (setjmp(png_jmpbuf(s.png))) {
    close();
    return false;
  }
  png_init_io(s.png, s.file);
  png_read_info(s.png, s.info);
  const png_uint_32 w = png_get_image_width(s.png, s.info), h = png_get_image_height(s.png, s.info);
  const int depth = png_get_bit_depth(s.png, s.info), type = png_get_color_type(s.png, s.info);
  const bool plain = depth == 8 && (type == PNG_COLOR_TYPE_RGBA || type == PNG_COLOR_TYPE_RGB) &&
                     png_get_interlace_type(s.png, s.info) == PNG_INTERLACE_NONE &&
                     !png_get_valid(s.png, s.info, PNG_INFO_iCCP | PNG_INFO_tRNS);
  // An sRGB chunk, or the gamma of sRGB, is what the whole read gives out unchanged (the
  // chromaticities it reads do not change 8-bit colour).
  png_fixed_point gamma = 0;
  const bool srgbGamma = !png_get_gAMA_fixed(s.png, s.info, &gamma) || (gamma >= 45000 && gamma <= 46000);
  if (!plain || !srgbGamma || w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) {
    close();
    return false;
  }
  // Adds an opaque alpha byte after each RGB pixel, so a row 100 pixels wide grows from 300 to 400
  // bytes and matches the RGBA layout.
  if (type == PNG_COLOR_TYPE_RGB) png_set_filler(s.png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(s.png, s.info);
  // read() steps through dst by width * 4 bytes, so a row of another length must not get past this
  // point.
  if (png_get_rowbytes(s.png, s.info) != static_cast<png_size_t>(w) * 4) {
    close();
    return false;
  }
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
  next_ = 0;
  return true;
}

bool PngRowReader::read(int rows, std::uint8_t* dst) {
  // Compares with the rows left, so next_ + rows cannot overflow. With height 100 and next_ at 90,
  // asking for 20 fails, and the reader stays open for the last 10.
  if (!state_ || rows < 0 || rows > height_ - next_) return false;
  png_structp png = state_->png;
  // The jump point set in open() died when open() returned, so each call must set its own before
  // reading rows.
  if (setjmp(png_jmpbuf(png))) {
    close();
    return false;
  }
  const std::size_t stride = static_cast<std::size_t>(width_) * 4;
  for (int i = 0; i < rows; ++i) png_read_row(png, dst + static_cast<std::size_t>(i) * stride, nullptr);
  next_ += rows;
  return true;
}

std::optional<std::vector<std::uint8_t>> encodePng(const Image& image) {
  // The encoder reads as many bytes as width and height call for, so the buffer has to match them
  // exactly.
  if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return std::nullopt;
  png_image png = blankImage();
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t bytes = 0;
  // This runs the encoder once just to count the bytes; the call below runs it again into a buffer
  // of that size.
  if (!png_image_write_get_memory_size(png, bytes, 0, image.rgba.data(), 0, nullptr) || bytes == 0)
    return std::nullopt;
  std::vector<std::uint8_t> out(bytes);
  if (!png_image_write_to_memory(&png, out.data(), &bytes, 0, image.rgba.data(), 0, nullptr))
    return std::nullopt;
  // The second run stores the length it really wrote in bytes, and the buffer is cut to that.
  out.resize(bytes);
  return out;
}

bool savePng(Files& files, const Image& image, std::string_view rel) {
  // The encoding is complete before writeBytes is called, so a failed one leaves the save area
  // untouched.
  auto bytes = encodePng(image);
  if (!bytes) return false;
  return files.writeBytes(rel, bytes->data(), bytes->size());
}

}  // namespace engine
