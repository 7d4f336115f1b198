#pragma once
// The purchases file: one entry per thing bought with coins, under the key
// "[" category ":" attachment index "]" (thing 12 of category 3: "[3:12]"). Readers only ask
// whether a key is there.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class Game;

inline constexpr std::string_view kShopItemsFile = "SavedData/shopItems.json";

inline std::string shopItemKey(int category, int attachmentIndex) {
  return "[" + std::to_string(category) + ":" + std::to_string(attachmentIndex) + "]";
}

// The purchases as saved; an empty map when there is no file or it cannot be read (the map loader
// keeps an unreadable one aside). An entry no purchase writes is damage, reported in one console
// line: one whose key names a thing is still that thing's purchase, and its record is made again
// from the key; one whose key names no thing is dropped. The file as it was is kept as
// "<file>.bad" and the sound map saved over it at once; when the copy cannot be made the file is
// blocked (never written over) and the sound map serves in memory only.
nlohmann::json loadShopItems(Game& game);
