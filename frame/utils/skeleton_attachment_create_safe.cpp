/*
 * Checks the sprite id, packs the placement into one attachment record and registers it on the
 * skeleton under the given name.
 */
#include "frame/utils/skeleton_attachment_create_safe.hpp"

#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"

void skeleton_attachment_create_safe(Game& game, engine::SkeletonInstance& skeleton,
                                     std::string_view name, engine::SpriteId sprite, int image,
                                     float xoffset, float yoffset, float xscale, float yscale,
                                     float rotation) {
  // The swap comes before the record is filled, so createAttachment gets the empty sprite's id in
  // place of a dead one.
  if (!game.sprites().exists(sprite)) sprite = sprEmpty1px(game);
  engine::SpriteAttachment att;
  att.sprite = sprite;
  att.frame = image;
  att.x = xoffset;
  att.y = yoffset;
  att.xscale = xscale;
  att.yscale = yscale;
  att.rotation = rotation;
  skeleton.createAttachment(name, game.sprites(), att);
}
