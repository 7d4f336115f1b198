/*
 * Passes a masked draw straight to the graphics object, with only the mask's frame number changed
 * on the way.
 */
#include "frame/utils/draw_with_mask.hpp"

#include <cmath>

#include "frame/core/game.hpp"

void draw_with_mask(Game& game, engine::SpriteId mask, float maskImage, float maskX, float maskY,
                    float maskXscale, float maskYscale, float maskAngle, engine::SpriteId sprite,
                    float image, float x, float y, float xscale, float yscale, float angle,
                    engine::Colour colour, float alpha) {
  // Floor rounds down where a bare cast would cut towards zero: -0.5 gives -1, not 0.
  game.graphics().drawWithMask(mask, static_cast<int>(std::floor(maskImage)), maskX, maskY,
                               maskXscale, maskYscale, maskAngle, sprite, image, x, y, xscale,
                               yscale, angle, colour, alpha);
}
