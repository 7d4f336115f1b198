#pragma once
// One row of the thing catalogue.
#include <string>
#include <vector>

#include "dressup/catalogue/catalogue_enums.hpp"

// Engine colour white (colours hold blue in the high byte): "no tint".
inline constexpr int kColourWhite = 16777215;

// A wearable thing, as scDressupGetThings builds it. A plain value: callers may keep and change
// their copies. A thing is identified by (category, attachmentIndex).
struct stThing {
  // Name of the thing's category, always scDrpGirlGetCategoryName(category): keys the visit's
  // choices (name, name + "Color"), icon folders and the palette.
  std::string name;
  LockKind lockType = LockKind::free;
  // 20, 30, 50 or 100 on coin things; -1 on every other thing (and on the coin thing full 76).
  // The shop charges from its own price list, so nothing reads this.
  int cost = -1;
  // Default tint, an engine colour (0xBBGGRR); kColourWhite means untinted.
  int startThingColor = kColourWhite;
  // Collectible: listed only after the player has received it.
  bool collection = false;
  // The thing's number within its category (picture number, skeleton attachment number).
  int attachmentIndex = 0;
  // Choosing the thing raises the colour bar.
  bool paletteShow = false;
  // Season mark of a clothes thing (kClotheOrderNormal/Winter/Summer); 0 outside the five clothes
  // categories top..shoes.
  int clotheOrder = kClotheOrderNormal;
  // Position of the row in its category's list.
  int index = 0;
  WearCategory category = WearCategory::top;
  // Body slot that wears the thing.
  BodySlot slot = BodySlot::top;
  // Distinct style tags the thing adds to an outfit, in ascending number order.
  std::vector<StyleTag> tags;

  bool operator==(const stThing&) const = default;
};
