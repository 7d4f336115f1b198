#pragma once
// The prize screen's writer of the album's record of finished levels (kAlbumFile, entries as
// AlbumEntry keeps them; the album screen reads them). A level has at most one entry: a replay
// overwrites its likes and tags and keeps its key.
#include <nlohmann/json.hpp>

#include "levels/album/AlbumEntry.hpp"

class Game;

struct AlbumWrite {
  // Entries in the file after the write.
  int entries = 0;
  bool saved = false;
};

// Writes the play of (series, index) into the album: a missing or unreadable file is replaced by
// a new map holding this entry. A failed write is reported (`saved` false).
[[nodiscard]] AlbumWrite writeAlbumEntry(Game& game, int series, int index, int likes,
                           const nlohmann::json& tagCounts);
