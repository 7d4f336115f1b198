#pragma once
// Small pure helpers about category numbers.
#include <array>
#include <optional>

#include "dressup/catalogue/catalogue_enums.hpp"

// The 17 categories in number order (5 is no category).
inline constexpr std::array<WearCategory, 17> kWearCategories = {
    WearCategory::top,     WearCategory::bottom,   WearCategory::full,     WearCategory::dress,
    WearCategory::shoes,   WearCategory::brow,     WearCategory::lashes,   WearCategory::lashesShad,
    WearCategory::eyes,    WearCategory::lip,      WearCategory::hair,     WearCategory::print,
    WearCategory::glasses, WearCategory::bezel,    WearCategory::earring,  WearCategory::necklace,
    WearCategory::bracelet,
};

// True for the category numbers 0..17 except 5.
constexpr bool isWearCategory(int number) { return number >= 0 && number <= 17 && number != 5; }

// True for the five clothes categories top, bottom, full, dress and shoes (the ones with a
// default tint and a season mark; hair walks with the clothes but is not one of them).
constexpr bool isClothesCategory(int number) { return number >= 0 && number <= 4; }

// Task group in which a category number is walked: clothes for 0..4 and 11 (hair), makeup for
// 5..10, accessories for 12..17; no group for any other number.
constexpr std::optional<TaskGroup> categoryTaskGroup(int number) {
  if (isClothesCategory(number) || number == 11) return TaskGroup::clothes;
  if (number >= 5 && number <= 10) return TaskGroup::makeup;
  if (number >= 12 && number <= 17) return TaskGroup::accessories;
  return std::nullopt;
}
constexpr std::optional<TaskGroup> categoryTaskGroup(WearCategory category) {
  return categoryTaskGroup(static_cast<int>(category));
}
