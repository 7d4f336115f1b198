#pragma once
// The album's record of finished levels, "album/photoData.json": a protected key-value map with
// keys "0", "1", ... in the order of first finish, each an entry [series, level index, likes of
// the latest play, JSON text of {tag name: worn things carrying the tag}]. A level has at most
// one entry: a replay overwrites its likes and tags and keeps its key.
#include <string_view>

#include <nlohmann/json.hpp>

class Game;

inline constexpr std::string_view kAlbumFile = "album/photoData.json";

struct AlbumWrite {
  // Entries in the file after the write.
  int entries = 0;
  bool saved = false;
};

// Writes the play of (series, index) into the album: a missing or unreadable file is replaced by
// a new map holding this entry.
AlbumWrite writeAlbumEntry(Game& game, int series, int index, int likes,
                           const nlohmann::json& tagCounts);
