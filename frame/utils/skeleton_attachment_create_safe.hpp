#pragma once
// Registers a named skeleton attachment made from a frame of a sprite, as the skeleton's own
// createAttachment does, but a sprite that is none or no longer exists is replaced by the
// one-pixel empty sprite first, so the attachment exists and shows nothing.
#include <string_view>

#include "engine/skeleton/skeleton_instance.hpp"

class Game;

void skeleton_attachment_create_safe(Game& game, engine::SkeletonInstance& skeleton,
                                     std::string_view name, engine::SpriteId sprite, int image,
                                     float xoffset, float yoffset, float xscale, float yscale,
                                     float rotation);
