#pragma once
// Names of the wear categories.
#include <string>

#include "dressup/catalogue/catalogue_enums.hpp"

// The category's name: "top", "bottom", "full", "dress", "shoes", "brow", "lashes", "lashesShad",
// "eyes", "lip", "hair", "print", "glasses", "bezel", "earring", "necklace", "bracelet" for the
// numbers 0..17; any other number (5 included) gives "". Pure, never fails.
std::string scDrpGirlGetCategoryName(int category);
std::string scDrpGirlGetCategoryName(WearCategory category);
