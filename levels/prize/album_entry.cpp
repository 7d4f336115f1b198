#include "levels/prize/album_entry.hpp"

#include <string>

#include "frame/core/game.hpp"
#include "frame/settings/get_setting.hpp"

namespace {

bool isEntryOf(const nlohmann::json& entry, int series, int index) {
  return entry.is_array() && entry.size() >= 4 && entry[0].is_number() && entry[1].is_number() &&
         entry[0].get<double>() == series && entry[1].get<double>() == index;
}

}  // namespace

AlbumWrite writeAlbumEntry(Game& game, int series, int index, int likes,
                           const nlohmann::json& tagCounts) {
  std::optional<nlohmann::json> loaded = loadMapFile(game, kAlbumFile);
  nlohmann::json album =
      loaded && loaded->is_object() ? std::move(*loaded) : nlohmann::json::object();
  const std::string tags = tagCounts.dump();
  bool matched = false;
  const std::size_t size = album.size();
  for (std::size_t k = 0; k < size; ++k) {
    auto it = album.find(std::to_string(k));
    if (it == album.end() || !isEntryOf(*it, series, index)) continue;
    (*it)[2] = likes;
    (*it)[3] = tags;
    matched = true;
  }
  if (!matched) album[std::to_string(size)] = nlohmann::json::array({series, index, likes, tags});
  AlbumWrite result;
  result.entries = static_cast<int>(album.size());
  result.saved = saveMapFile(game, kAlbumFile, album);
  reportUnsaved(game, result.saved, kAlbumFile);
  return result;
}
