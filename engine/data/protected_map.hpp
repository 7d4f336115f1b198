#pragma once
// Protected key-value map files: the game keeps small maps of string keys to values (numbers,
// bools, strings, or nested JSON) in a format that stops casual editing and detects damage.
//
// File layout (text, one header line and one payload line):
//   EKVM1 <plain length> <crc32 of the plain text, 8 lowercase hex digits>\n
//   <base64 of the plain JSON text XOR-ed with a fixed keystream>\n
// A file that does not match this exactly (wrong header, bad base64, wrong length or checksum,
// JSON that is not an object) is corrupt, and so is a save copy that is there but cannot be read
// (no permission, a folder in its place): it loads as missing, and the save area's copy is kept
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
  enum class Status {
    Ok,
    Missing,  // no copy in the save area nor in the package
    Corrupt,  // damaged or unreadable; the save copy was moved to "<rel>.bad" (Files::keepAside)
    Blocked,  // a damaged or unreadable save copy that could not be moved aside: it is still in
              // place, and the caller must not write over it
  };

  // Reads the save copy when there is one, else the package's. Anything but Ok gives nullopt.
  // A damaged package copy is left alone (Corrupt). Never throws.
  static std::optional<nlohmann::json> load(Files& files, std::string_view rel, Status* status = nullptr);
  // Writes the map atomically to the save area. False if map is not a JSON object or the write fails.
  [[nodiscard]] static bool save(Files& files, std::string_view rel, const nlohmann::json& map);

  // The encoding itself, for tools and tests.
  static std::string encode(const nlohmann::json& map);
  static std::optional<nlohmann::json> decode(std::string_view fileText);
};

// CRC-32 (IEEE 802.3, the zlib polynomial) of a byte string.
std::uint32_t crc32(std::string_view bytes);

}  // namespace engine
