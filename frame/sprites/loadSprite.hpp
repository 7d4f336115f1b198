// Stand-in until the real one lands.
#pragma once
#include <string_view>

#include "engine/gfx/sprites.hpp"

class Game;

engine::SpriteId loadSprite(Game& game, std::string_view path, std::string_view cacheName);
void sprite_delete_safe(Game& game, engine::SpriteId sprite);
void FreeRes(Game& game);
