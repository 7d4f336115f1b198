/*
 * Converts album entries to and from the JSON lists of the save file and unpacks their tag text.
 * Reading is lenient: only a bad series or index rejects an entry, while likes and tags fall back
 * to defaults.
 */
#include "levels/album/AlbumEntry.hpp"

#include <cmath>

namespace {

// Rounds to the nearest int, so 2.6 reads as 3. The 2e9 limit stays below the int maximum of
// 2147483647, so the cast cannot overflow.
std::optional<int> wholeNumber(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 2e9) return std::nullopt;
  return static_cast<int>(std::lround(d));
}

}  // namespace

nlohmann::json AlbumEntry::toJson() const {
  nlohmann::json j = nlohmann::json::array({series, index, likes});
  if (tags) j.push_back(*tags);
  return j;
}

std::optional<AlbumEntry> AlbumEntry::fromJson(const nlohmann::json& j) {
  if (!j.is_array() || j.size() < 2) return std::nullopt;
  const auto series = wholeNumber(j[0]);
  const auto index = wholeNumber(j[1]);
  if (!series || !index) return std::nullopt;
  AlbumEntry e;
  e.series = *series;
  e.index = *index;
  if (j.size() > 2) e.likes = wholeNumber(j[2]).value_or(0);
  if (j.size() > 3 && j[3].is_string()) e.tags = j[3].get<std::string>();
  return e;
}

std::vector<std::pair<std::string, int>> AlbumEntry::tagCounts() const {
  std::vector<std::pair<std::string, int>> out;
  if (!tags) return out;
  // Kept in the text's own order.
  const auto parsed = nlohmann::ordered_json::parse(*tags, nullptr, false);
  // With exceptions turned off, text that does not parse gives a discarded value, which is not an
  // object either.
  if (!parsed.is_object()) return out;
  for (const auto& [name, count] : parsed.items())
    if (count.is_number()) {
      const double d = count.get<double>();
      if (std::isfinite(d) && std::fabs(d) <= 2e9) out.emplace_back(name, static_cast<int>(std::lround(d)));
    }
  return out;
}

std::string portraitFile(int series, int index) {
  return "sprites/menu/serias/startGirl/spGirl_" + std::to_string(series) + "_" +
         std::to_string(index) + ".png";
}
