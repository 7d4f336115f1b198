/*
 * Reads the whole album, replaces the entry of the played level or appends one, and writes the
 * whole album back. Entries are keyed by running numbers as text, from "0".
 */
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
  bool matched = false;
  const std::size_t size = album.size();
  for (std::size_t k = 0; k < size; ++k) {
    auto it = album.find(std::to_string(k));
    if (it == album.end()) continue;
    const std::optional<AlbumEntry> old = AlbumEntry::fromJson(*it);
    // Entries that can't be parsed or belong to another level stay in the file untouched.
    if (!old || old->series != series || old->index != index) continue;
    *it = entry.toJson();
    matched = true;
  }
  // Three entries keyed "0" to "2" give a size of 3, so the new one gets "3".
  if (!matched) album[std::to_string(size)] = entry.toJson();
  AlbumWrite result;
  result.entries = static_cast<int>(album.size());
  result.saved = saveMapFile(game, kAlbumFile, album);
  reportUnsaved(game, result.saved, kAlbumFile);
  return result;
}
