/*
 * Builds the record a gift box holds from a catalogue thing: plain values are copied and both
 * pictures are loaded.
 */
#include "levels/gift/prize_things.hpp"

#include "frame/assets/asset_manifest.hpp"
#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"

PrizeThing prizeThingOf(Game& game, const stThing& thing) {
  PrizeThing p;
  p.category = static_cast<int>(thing.category);
  p.categoryName = thing.name;
  p.attachmentIndex = thing.attachmentIndex;
  p.color = thing.startThingColor;
  const std::string id = thing.name + "/" + std::to_string(thing.attachmentIndex);
  p.spPrizeThingPainted =
      loadSprite(game, assets::thingIconPath(thing.name, thing.attachmentIndex, false), "spP" + id);
  const std::string unpainted = assets::thingIconPath(thing.name, thing.attachmentIndex, true);
  // The package is checked first because a thing may have no untinted picture; the one-pixel
  // sprite then gives the slot something to hold.
  p.spPrizeThingUnpainted = game.files().existsInPackage(unpainted)
                                ? loadSprite(game, unpainted, "spUnp" + id)
                                : sprEmpty1px(game);
  return p;
}
