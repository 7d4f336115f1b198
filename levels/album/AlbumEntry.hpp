#pragma once
// The album's saved photos: "album/photoData.json", a protected map whose keys "0", "1", ...
// number the entries in the order their levels were first finished. Each entry is a list of the
// series, the level index, the likes of the latest play and (optionally) the JSON text of an
// object of tag name -> count of worn things carrying the tag.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

inline constexpr std::string_view kAlbumFile = "album/photoData.json";

struct AlbumEntry {
  int series = 0;
  int index = 0;
  int likes = 0;
  // The tag text as saved; none when the entry has none.
  std::optional<std::string> tags;

  // The entry as the file keeps it.
  nlohmann::json toJson() const;
  // An entry from the file: none unless it is a list whose series and index are whole numbers.
  // Likes that are not a number read as 0, a tag text that is not text as none.
  static std::optional<AlbumEntry> fromJson(const nlohmann::json& j);
  // The tags in the order the text lists them, with their counts; empty for no text, a text that
  // is not a JSON object, and members whose count is not a number.
  std::vector<std::pair<std::string, int>> tagCounts() const;
};

// The portrait of a finished level, in the save area.
std::string portraitFile(int series, int index);
