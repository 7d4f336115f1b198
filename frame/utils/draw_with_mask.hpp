#pragma once
// Draws a sprite as usual but only where a mask sprite, placed by its own position, scale and
// angle, covers it: each pixel's opacity is multiplied by the mask's opacity there.
#include "engine/gfx/sprites.hpp"
#include "engine/gfx/types.hpp"

class Game;

void draw_with_mask(Game& game, engine::SpriteId mask, float maskImage, float maskX, float maskY,
                    float maskXscale, float maskYscale, float maskAngle, engine::SpriteId sprite,
                    float image, float x, float y, float xscale, float yscale, float angle,
                    engine::Colour colour, float alpha);
