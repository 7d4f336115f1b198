#pragma once
// The runtime sprite loader: pictures and skeletons of the package loaded on first use, kept
// under a cache name and deleted at the next purge.
#include <string_view>

#include "engine/gfx/sprites.hpp"

class Game;

// Package files of the placeholders.
inline constexpr std::string_view kGearFile = "sprites/spr_gear.png";
inline constexpr std::string_view kEmptyPixelFile = "sprites/spr_empty_1px.png";
inline constexpr std::string_view kSpriteLoadError = "sprite load error: ";
inline constexpr int kSkeletonLoadAttempts = 5;

// The sprite cached under cacheName while it exists; else the file at path loaded (PNG with its
// origin at its centre, or a skeleton when the path contains ".json"), cached and recorded for
// the purge. A picture that fails gives spr_gear, a skeleton that fails five times
// skeleton_fake; both stay cached for the rest of the run. Never fails.
engine::SpriteId loadSprite(Game& game, std::string_view path, std::string_view cacheName);

// Deletes the sprite when it exists and is not a placeholder.
void sprite_delete_safe(Game& game, engine::SpriteId sprite);

// The purge: deletes every sprite recorded since the last purge, in order (placeholders kept).
void FreeRes(Game& game);

// The placeholders (made on first use, never deleted).
engine::SpriteId sprGear(Game& game);
engine::SpriteId skeletonFake(Game& game);
engine::SpriteId sprEmpty1px(Game& game);
bool isPlaceholderSprite(const Game& game, engine::SpriteId sprite);
