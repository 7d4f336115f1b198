#include "levels/prize/album_entry.hpp"

#include <optional>
#include <string>

#include "frame/core/game.hpp"
#include "frame/settings/get_setting.hpp"

AlbumWrite writeAlbumEntry(Game& game, int series, int index, int likes,
                           const nlohmann::json& tagCounts) {
  std::optional<nlohmann::json> loaded = loadMapFile(game, kAlbumFile);
  nlohmann::json album =
      loaded && loaded->is_object() ? std::move(*loaded) : nlohmann::json::object();
  const AlbumEntry entry{series, index, likes, tagCounts.dump()};
  // Every entry is looked at, wherever its key stands: a file with a gap in its keys still
  // holds the level's entry after the gap.
  bool matched = false;
  for (auto it = album.begin(); it != album.end(); ++it) {
    const std::optional<AlbumEntry> old = AlbumEntry::fromJson(*it);
    if (!old || old->series != series || old->index != index) continue;
    *it = entry.toJson();
    matched = true;
  }
  // A new entry takes the first key not in use ("0", "1", ...): the map's size when the keys run
  // without a gap, the gap otherwise, never a key that holds another level.
  if (!matched) {
    std::size_t key = 0;
    while (album.contains(std::to_string(key))) ++key;
    album[std::to_string(key)] = entry.toJson();
  }
  AlbumWrite result;
  result.entries = static_cast<int>(album.size());
  result.saved = saveMapFile(game, kAlbumFile, album);
  reportUnsaved(game, result.saved, kAlbumFile);
  return result;
}
