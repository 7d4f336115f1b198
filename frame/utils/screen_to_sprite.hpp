#pragma once
// A snapshot of the application surface (the last frame drawn) as a new sprite with its origin
// at the centre, recorded for the next purge; kNoSprite before the first frame is drawn.
#include "engine/gfx/sprites.hpp"

class Game;

engine::SpriteId screen_to_sprite(Game& game);
