/*
 * Builds the bytes of small WAV and Ogg files in memory and writes each out in one go, for tests
 * to load or probe. The put helpers append numbers low byte first, as both formats need, and the
 * two writers combine them with text tags before handing the buffer to write. TempFolder gives a
 * test a folder of its own, which goes with its files at the end of the scope.
 */
#pragma once
// Small sound files written by the audio tests.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace audio_test {

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() /
           ("audio_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    // With an error_code a failed removal is not thrown, as an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

inline void put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void put32(std::vector<unsigned char>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
inline void write(const std::filesystem::path& p, const std::vector<unsigned char>& b) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                           static_cast<std::streamsize>(b.size()));
}

// A 16-bit mono tone of `seconds`.
inline void writeWav(const std::filesystem::path& p, double seconds, std::uint32_t rate = 22050) {
  const auto n = static_cast<std::uint32_t>(seconds * rate);
  std::vector<unsigned char> b = {'R', 'I', 'F', 'F'};
  // The RIFF size leaves out the first eight bytes of the file: 44 header bytes plus 2n of
  // samples, less 8. For n = 2205 that is 4446.
  put32(b, 36 + n * 2);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<unsigned char>(c));
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, rate);
  put32(b, rate * 2);
  put16(b, 2);
  put16(b, 16);
  for (char c : std::string("data")) b.push_back(static_cast<unsigned char>(c));
  put32(b, n * 2);
  for (std::uint32_t i = 0; i < n; ++i)
    put16(b, static_cast<unsigned>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))) & 0xFFFF);
  write(p, b);
}

// Just the pages an Ogg Vorbis file's length is read from: the identification header and a
// last page whose granule position is the sample count.
inline void writeOggHeaders(const std::filesystem::path& p, std::uint32_t rate, std::uint64_t samples) {
  auto page = [](std::vector<unsigned char>& b, unsigned char type, std::uint64_t granule,
                 const std::vector<unsigned char>& packet) {
    for (char c : std::string("OggS")) b.push_back(static_cast<unsigned char>(c));
    b.push_back(0);
    b.push_back(type);
    for (int i = 0; i < 8; ++i) b.push_back((granule >> (8 * i)) & 0xFF);
    put32(b, 1234);  // serial
    put32(b, 0);     // sequence
    put32(b, 0);     // checksum (not checked)
    b.push_back(1);
    // One length byte describes the whole packet, so a packet must stay under 255 bytes; the two
    // made here have 30 and 20.
    b.push_back(static_cast<unsigned char>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
  };
  std::vector<unsigned char> id = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  put32(id, 0);
  id.push_back(1);
  put32(id, rate);
  // 16 bytes are filled so far; the zeros bring the packet to the 30 bytes of a Vorbis
  // identification header.
  id.resize(30, 0);
  std::vector<unsigned char> b;
  page(b, 2, 0, id);
  page(b, 4, samples, std::vector<unsigned char>(20, 0));
  write(p, b);
}

}  // namespace audio_test
