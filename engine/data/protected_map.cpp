/*
 * Stores a JSON object as a checked text file and reads it back. encode dumps the JSON, records
 * its length and checksum in a header, then XORs and base64-encodes the text; decode undoes these
 * steps in reverse and gives nullopt at the first mismatch. load chooses between the save and
 * package copies and moves a bad save copy aside, while save only accepts what decode would take
 * back. The keystream and the header layout must stay the same on both sides, or existing files
 * read as corrupt.
 */
#include "engine/data/protected_map.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace engine {

namespace {

constexpr std::string_view kMagic = "EKVM1";

// The keystream seed. This is NOT a secret and gives no security: it only keeps the saved
// maps from being edited casually with a text editor. The checksum is what detects damage.
constexpr std::uint64_t kObfuscationKey = 0x5d2e9c47a13b86f1ULL;

// Entry i is the remainder of byte i after eight shifts, lowest bit first, so crc32 can take a
// whole byte per step. For i = 128, seven plain shifts give 1 and the eighth leaves 0xEDB88320.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

// XORs the bytes with a splitmix64 keystream; applying it twice gives the input back.
void applyKeystream(std::string& bytes) {
  // Restarting from the same seed on each call is what lets a second pass undo the first.
  std::uint64_t state = kObfuscationKey;
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // One 64-bit word covers eight bytes, lowest byte first: byte 10 uses bits 16 to 23 of the
    // second word. Shifts keep this independent of the machine's byte order.
    if (i % 8 == 0) {
      state += 0x9e3779b97f4a7c15ULL;
      word = state;
      word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9ULL;
      word = (word ^ (word >> 27)) * 0x94d049bb133111ebULL;
      word ^= word >> 31;
    }
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ ((word >> (8 * (i % 8))) & 0xffU));
  }
}

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64Encode(std::string_view in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two bytes.
  for (; i + 2 < in.size(); i += 3) {
    std::uint32_t v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                      static_cast<unsigned char>(in[i + 2]);
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += kBase64[(v >> 6) & 63];
    out += kBase64[v & 63];
  }
  // One byte left gives two characters and "==": "M" becomes "TQ==". Two bytes left give three
  // characters and one '='.
  if (i + 1 == in.size()) {
    std::uint32_t v = static_cast<unsigned char>(in[i]) << 16;
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == in.size()) {
    std::uint32_t v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += kBase64[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Strict: length a multiple of 4, padding only at the end.
std::optional<std::string> base64Decode(std::string_view in) {
  if (in.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(in.size() / 4 * 3);
  for (std::size_t i = 0; i < in.size(); i += 4) {
    bool last = i + 4 == in.size();
    int pad = 0;
    // Padding counts only in the final group. Elsewhere '=' reaches base64Value, which returns -1,
    // and the decode fails. "TQ==" has pad 2, so its last two places count as zero and one byte
    // comes out.
    if (last && in[i + 3] == '=') pad = (in[i + 2] == '=') ? 2 : 1;
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      int d = 0;
      if (k >= 4 - static_cast<std::size_t>(pad)) {
        d = 0;
      } else {
        d = base64Value(in[i + k]);
        if (d < 0) return std::nullopt;
      }
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    out += static_cast<char>((v >> 16) & 0xff);
    if (pad < 2) out += static_cast<char>((v >> 8) & 0xff);
    if (pad < 1) out += static_cast<char>(v & 0xff);
  }
  return out;
}

// Takes digits only: a sign, a space, trailing text or a value beyond 64 bits gives nullopt.
std::optional<std::uint64_t> parseUnsigned(std::string_view s, int base) {
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFU;
  for (char ch : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xffU] ^ (c >> 8);
  return c ^ 0xFFFFFFFFU;
}

std::string ProtectedMap::encode(const nlohmann::json& map) {
  // Invalid UTF-8 is replaced here instead of throwing. Length and checksum are taken from this
  // final text, so they match what decode recovers.
  std::string plain = map.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  char header[64];
  std::snprintf(header, sizeof header, "%.*s %zu %08x\n", static_cast<int>(kMagic.size()), kMagic.data(),
                plain.size(), static_cast<unsigned>(crc32(plain)));
  std::string body = plain;
  applyKeystream(body);
  return std::string(header) + base64Encode(body) + "\n";
}

std::optional<nlohmann::json> ProtectedMap::decode(std::string_view text) {
  // Header: magic, length, checksum separated by single spaces.
  std::size_t eol = text.find('\n');
  if (eol == std::string_view::npos) return std::nullopt;
  std::string_view header = text.substr(0, eol);
  std::string_view payload = text.substr(eol + 1);
  // A missing final newline and CRLF line ends are tolerated; further blank lines are not.
  if (!payload.empty() && payload.back() == '\n') payload.remove_suffix(1);
  if (!payload.empty() && payload.back() == '\r') payload.remove_suffix(1);
  if (!header.empty() && header.back() == '\r') header.remove_suffix(1);

  if (header.substr(0, kMagic.size()) != kMagic || header.size() <= kMagic.size() ||
      header[kMagic.size()] != ' ')
    return std::nullopt;
  header.remove_prefix(kMagic.size() + 1);
  std::size_t space = header.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  auto length = parseUnsigned(header.substr(0, space), 10);
  std::string_view crcText = header.substr(space + 1);
  // Exactly eight digits, matching the zero-padded %08x in encode.
  auto crc = crcText.size() == 8 ? parseUnsigned(crcText, 16) : std::nullopt;
  if (!length || !crc) return std::nullopt;

  auto body = base64Decode(payload);
  if (!body || body->size() != *length) return std::nullopt;
  // The checksum covers the plain text, so the XOR must be undone before it is compared.
  applyKeystream(*body);
  if (crc32(*body) != *crc) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(*body, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

std::optional<nlohmann::json> ProtectedMap::load(Files& files, std::string_view rel, Status* status) {
  auto setStatus = [status](Status s) {
    if (status) *status = s;
  };
  // presentInSave also sees a folder at this path. It then counts as a bad save copy instead of
  // being hidden by the package's file.
  const bool saved = files.presentInSave(rel);
  auto text = saved ? files.readSaveText(rel) : files.readPackageText(rel);
  if (!saved && !text) {
    setStatus(Status::Missing);
    return std::nullopt;
  }
  auto map = text ? decode(*text) : std::nullopt;
  // Unreadable text and failed decoding both end here, without trying the package. Once the save
  // copy is moved aside, the next load finds the package's. The move happens even when status is
  // null, but the caller then can't tell Blocked from Missing.
  if (!map) {
    // Only a save copy can be moved; a damaged package copy just reads as missing.
    setStatus(!saved || files.keepAside(rel) ? Status::Corrupt : Status::Blocked);
    return std::nullopt;
  }
  setStatus(Status::Ok);
  return map;
}

bool ProtectedMap::save(Files& files, std::string_view rel, const nlohmann::json& map) {
  if (!map.is_object()) return false;
  return files.writeText(rel, encode(map));
}

}  // namespace engine
