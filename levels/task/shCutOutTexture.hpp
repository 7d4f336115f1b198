#pragma once
// The cut-out drawing of the dream cloud: a render target drawn with its top-left at (x, y),
// showing only where the mask target ("u_mask", the same size, lying on the same pixels) is
// opaque; each pixel's opacity is multiplied by the mask's. Done on the CPU, so it runs on every
// renderer; a renderer that rasterises nothing gets the target drawn as it is.
#include <cstddef>  // engine/gfx/types.hpp uses size_t without it

#include "engine/gfx/types.hpp"

class Game;

void shCutOutTexture(Game& game, engine::TextureHandle texture, engine::TextureHandle u_mask,
                     float x, float y);

// The cut-out as a texture of its own, for drawing it again while its inputs stay the same (the
// caller destroys it); kNoTexture when the renderer rasterises nothing or a target is unreadable.
engine::TextureHandle cutOutTexture(Game& game, engine::TextureHandle texture,
                                    engine::TextureHandle u_mask);

// The pixels of `texture` with each opacity multiplied by the opacity of `mask` at the same
// pixel (nothing outside the mask).
engine::Image cutOutImage(const engine::Image& texture, const engine::Image& mask);
