#pragma once
// Skeletal sprites: a sprite handle standing for a loaded skeleton, so skeletons share the
// loader's cache, purge and stale-handle rules with pictures.
#include <memory>
#include <string_view>

#include "engine/gfx/sprites.hpp"
#include "engine/skeleton/skeleton_data.hpp"

class Game;

// A new skeletal sprite for the data (its images belong to the sprite from now on).
engine::SpriteId makeSkeletonSprite(Game& game, std::shared_ptr<const engine::SkeletonData> data);
// The skeleton of a live skeletal sprite; nullptr for a picture or a deleted sprite.
std::shared_ptr<const engine::SkeletonData> skeletonOfSprite(Game& game, engine::SpriteId sprite);
// One load of a skeleton file through the skeleton runtime; kNoSprite when it fails.
engine::SpriteId loadSkeletonSprite(Game& game, std::string_view path);
// Deletes a skeletal sprite with its images (nothing for other sprites).
void deleteSkeletonSprite(Game& game, engine::SpriteId sprite);
