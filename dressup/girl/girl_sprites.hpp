#pragma once
// The girl's own sprites: her skeleton and her shadow, loaded on first use and kept through the
// purge room while she walks the level's screens; freed once no girl is left.
#include "engine/gfx/sprites.hpp"

class Game;

// Frame of the shadow strip the girl stands on.
inline constexpr int kGirlShadowImage = 5;

// The skeletal sprite `spMainGirl`; skeleton_fake (with "sprite load error: " + path in the
// debug log) when its file cannot be loaded.
engine::SpriteId spMainGirl(Game& game);
// The six-frame shadow strip `spMainGirlShadow`, origin at the centre of a frame; the empty
// one-pixel sprite when its file is missing.
engine::SpriteId spMainGirlShadow(Game& game);
// Frees both once no girl is left (the next girl loads them again).
void freeGirlSprites(Game& game);
