#pragma once
// The cut-out drawing of the dream cloud: a render target drawn with its top-left at (x, y),
// showing only where the mask target ("u_mask", the same size, lying on the same pixels) is
// opaque; each pixel's opacity is multiplied by the mask's. Done by the renderer where it can
// multiply alpha by itself, else on the CPU, so it runs on every renderer; a renderer that
// rasterises nothing gets the target drawn as it is.
#include <cstddef>  // engine/gfx/types.hpp uses size_t without it

#include "engine/gfx/types.hpp"

class Game;

void shCutOutTexture(Game& game, engine::TextureHandle texture, engine::TextureHandle u_mask,
                     float x, float y);

// The cut-out as a texture of its own, for drawing it again while its inputs stay the same (the
// caller destroys it); kNoTexture when the renderer rasterises nothing or a target is unreadable.
// `into`: a cut-out made here before, which the renderer may draw the new one into (when it is
// returned again it is not the caller's to destroy twice).
engine::TextureHandle cutOutTexture(Game& game, engine::TextureHandle texture,
                                    engine::TextureHandle u_mask,
                                    engine::TextureHandle into = engine::kNoTexture);

// The pixels of `texture` with each opacity multiplied by the opacity of `mask` at the same
// pixel (nothing outside the mask).
engine::Image cutOutImage(const engine::Image& texture, const engine::Image& mask);
