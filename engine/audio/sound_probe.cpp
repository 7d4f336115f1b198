/*
 * Works out how long a sound lasts from its file's bytes, without decoding any audio.
 * probeSoundLength reads the whole file into memory, picks the WAV or Ogg reader by the leading
 * bytes, and returns no length for other or unreadable files. The loadSound and openStream
 * overloads at the end only resolve a relative path and pass it to the backend.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/data/files.hpp"

namespace engine {

namespace {

std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::optional<double> wavLength(const std::vector<unsigned char>& b) {
  std::size_t at = 12;
  std::uint32_t byteRate = 0;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = le32(&b[at + 4]);
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && at + 8 + 16 <= b.size()) {
      byteRate = le32(&b[at + 8 + 8]);
    } else if (std::memcmp(&b[at], "data", 4) == 0) {
      // The byte rate comes from the fmt chunk, so data found before it has no known length.
      if (byteRate == 0) return std::nullopt;
      const std::size_t avail = b.size() - (at + 8);
      // A data size beyond the end of the file is cut to the bytes present. With 88200 bytes at
      // 176400 per second the result is 0.5 s.
      return static_cast<double>(std::min<std::size_t>(size, avail)) / byteRate;
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<double> oggLength(const std::vector<unsigned char>& b) {
  // The identification header: "\x01vorbis", version, channels, sample rate.
  static constexpr unsigned char kId[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  auto id = std::search(b.begin(), b.end(), std::begin(kId), std::end(kId));
  // The rate is read from bytes 12 to 15 of the match, hence 16.
  if (id == b.end() || b.end() - id < 16) return std::nullopt;
  const std::uint32_t rate = le32(&*(id + 12));
  if (rate == 0) return std::nullopt;
  // The last page's granule position is the number of samples.
  for (std::size_t i = b.size() >= 27 ? b.size() - 27 : 0;; --i) {
    if (std::memcmp(&b[i], "OggS", 4) == 0) {
      std::uint64_t granule = 0;
      // The granule is little-endian, so it is built from its top byte down; 132300 samples at
      // 44100 Hz make 3 s.
      for (int k = 7; k >= 0; --k) granule = (granule << 8) | b[i + 6 + static_cast<std::size_t>(k)];
      return static_cast<double>(granule) / rate;
    }
    if (i == 0) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> probeSoundLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() >= 44 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
    return wavLength(b);
  if (b.size() >= 27 + 16 && std::memcmp(b.data(), "OggS", 4) == 0) return oggLength(b);
  return std::nullopt;
}

SoundId Audio::loadSound(const Files& files, std::string_view rel) {
  auto p = files.resolveRead(rel);
  return p ? loadSound(*p) : kNoSound;
}

SoundId Audio::openStream(const Files& files, std::string_view rel) {
  auto p = files.resolveRead(rel);
  return p ? openStream(*p) : kNoSound;
}

}  // namespace engine
