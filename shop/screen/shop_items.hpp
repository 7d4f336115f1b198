#pragma once
// The purchases file: one entry per thing bought with coins, under the key
// "[" category ":" attachment index "]" (thing 12 of category 3: "[3:12]"). Readers only ask
// whether a key is there.
#include <string>
#include <string_view>

inline constexpr std::string_view kShopItemsFile = "SavedData/shopItems.json";

inline std::string shopItemKey(int category, int attachmentIndex) {
  return "[" + std::to_string(category) + ":" + std::to_string(attachmentIndex) + "]";
}
