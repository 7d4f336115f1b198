#pragma once
// Protected key-value map files: the game keeps small maps of string keys to values (numbers,
// bools, strings, or nested JSON) in a format that stops casual editing and detects damage.
//
// File layout (text, one header line and one payload line):
//   EKVM1 <plain length> <crc32 of the plain text, 8 lowercase hex digits>\n
//   <base64 of the plain JSON text XOR-ed with a fixed keystream>\n
// A file that does not match this exactly (wrong header, bad base64, wrong length or checksum,
// JSON that is not an object) is corrupt: it loads as missing, and the save area's copy is kept
// aside as "<rel>.bad" so it is never silently overwritten.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/files.hpp"

namespace engine {

struct ProtectedMap {
  enum class Status { Ok, Missing, Corrupt };

  // Reads through Files::readText (save copy first, else the package's).
  // Missing -> nullopt + Missing. Corrupt -> nullopt + Corrupt, and the save copy is moved to
  // "<rel>.bad" (Files::keepAside). Never throws.
  static std::optional<nlohmann::json> load(Files& files, std::string_view rel, Status* status = nullptr);
  // Writes the map atomically to the save area. False if map is not a JSON object or the write fails.
  static bool save(Files& files, std::string_view rel, const nlohmann::json& map);

  // The encoding itself, for tools and tests.
  static std::string encode(const nlohmann::json& map);
  static std::optional<nlohmann::json> decode(std::string_view fileText);
};

// CRC-32 (IEEE 802.3, the zlib polynomial) of a byte string.
std::uint32_t crc32(std::string_view bytes);

}  // namespace engine
