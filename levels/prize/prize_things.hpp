#pragma once
// The three things of a prize: collectibles the player has not received yet, each from another
// category. A slot that found nothing stays empty (every field at its empty value).
#include <array>
#include <string>

#include "dressup/catalogue/stThing.hpp"
#include "engine/gfx/sprites.hpp"
#include "frame/startup/startup_globals.hpp"

struct PrizeThing {
  int category = kNone;
  // The thing's `name`, which is its category's name.
  std::string categoryName;
  int attachmentIndex = kNone;
  // The thing's picture, and its unpainted picture (the one-pixel empty sprite when the package
  // has none). No sprite while the slot is empty.
  engine::SpriteId spPrizeThingPainted{};
  engine::SpriteId spPrizeThingUnpainted{};
  // The thing's start colour.
  int color = kColourWhite;

  bool filled() const { return category != kNone; }
};

struct PrizeThings {
  PrizeThing thing1, thing2, thing3;

  std::array<PrizeThing*, 3> all() { return {&thing1, &thing2, &thing3}; }
  std::array<const PrizeThing*, 3> all() const { return {&thing1, &thing2, &thing3}; }
  // Any of the three slots holds a thing.
  bool any() const { return thing1.filled() || thing2.filled() || thing3.filled(); }
};
