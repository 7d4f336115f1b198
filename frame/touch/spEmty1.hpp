#pragma once
// The one-pixel empty sprite that invisible touch areas scale to their size.
#include "frame/core/game.hpp"

engine::SpriteId spEmty1(Game& game);
