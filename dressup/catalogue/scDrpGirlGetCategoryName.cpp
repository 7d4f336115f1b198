/*
 * Turns a category number into its fixed name through a table lookup; the overload for the enum
 * forwards to the one for int, which does the range check.
 */
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"

#include <array>
#include <string_view>

namespace {

// Indexed by category number; "" marks the gap at 5.
constexpr std::array<std::string_view, 18> kNames = {
    "top",  "bottom", "full", "dress",      "shoes", "",        "brow",    "lashes",   "lashesShad",
    "eyes", "lip",    "hair", "print",      "glasses", "bezel", "earring", "necklace", "bracelet",
};

}  // namespace

std::string scDrpGirlGetCategoryName(int category) {
  // Comes before the cast, where a negative number would become a huge index.
  if (category < 0 || category >= static_cast<int>(kNames.size())) return {};
  return std::string(kNames[static_cast<std::size_t>(category)]);
}

std::string scDrpGirlGetCategoryName(WearCategory category) {
  return scDrpGirlGetCategoryName(static_cast<int>(category));
}
