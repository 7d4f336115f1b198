#pragma once
// The three things a gift box holds (slots thing1, thing2, thing3): each a won collectible with
// its pictures and start colour, or empty (category kNone) when nothing was left to give.
#include <array>
#include <string>

#include "dressup/catalogue/stThing.hpp"
#include "engine/gfx/sprites.hpp"
#include "frame/startup/startup_globals.hpp"

class Game;

struct PrizeThing {
  int category = kNone;
  // The thing's name, which is its category's name.
  std::string categoryName;
  int attachmentIndex = kNone;
  // The thing's picture, drawn tinted with `color`; none while empty.
  engine::SpriteId spPrizeThingPainted{};
  // Its untinted picture, or the one-pixel empty sprite when the thing has none; none while empty.
  engine::SpriteId spPrizeThingUnpainted{};
  // The start colour (engine colour; white: no tint).
  int color = kColourWhite;

  bool empty() const { return category == kNone; }
};

struct PrizeThings {
  PrizeThing thing1, thing2, thing3;

  // Slot n = 1, 2, 3.
  PrizeThing& slot(int n) { return n == 1 ? thing1 : n == 2 ? thing2 : thing3; }
  const PrizeThing& slot(int n) const { return n == 1 ? thing1 : n == 2 ? thing2 : thing3; }
  std::array<PrizeThing*, 3> all() { return {&thing1, &thing2, &thing3}; }
  std::array<const PrizeThing*, 3> all() const { return {&thing1, &thing2, &thing3}; }
  // Any of the three slots holds a thing.
  bool any() const { return !thing1.empty() || !thing2.empty() || !thing3.empty(); }
};

// The record of a catalogue thing, its pictures loaded under the things bar's cache names
// ("spP" / "spUnp" + name + "/" + attachment index), so a picture is loaded once for both.
PrizeThing prizeThingOf(Game& game, const stThing& thing);
