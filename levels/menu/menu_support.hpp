#pragma once
// What the main menu's widgets share: the analytics of a tap that leaves the menu, the series
// names, the tiles' masks and the finished girls' portraits.
#include <string>
#include <string_view>

#include "engine/gfx/sprites.hpp"

class Game;

// The analytics of a tap that leaves the menu for the target ("serias_animals", "collection",
// "album", "settings"): sendMenuFirstTap, then sendMenuExit.
void sendMenuTap(Game& game, std::string_view target);
// "first_tap" with the target on the first tap of the launch that leads away from the menu
// ("mainMenuFirstTap" of `metrica`, then set true); nothing on later ones.
void sendMenuFirstTap(Game& game, std::string_view target);
// "exit" with the target, as the menu is left. The parental button sends it only once its
// question is answered, apart from its first tap.
void sendMenuExit(Game& game, std::string_view target);

// The name of a playable series (`menuSerias`); "" when the table has none for it.
std::string menuSeriaName(const Game& game, int seria);

// A mask of the level tiles (`Sprite25`, `Sprite34`, `Sprite35`) with its origin at its centre,
// loaded on first use and kept for the run; the one-pixel empty sprite when the package lacks it.
engine::SpriteId menuMaskSprite(Game& game, std::string_view name);

// The finished girl of a level: her portrait file of the save area, loaded through the sprite
// loader's cache under cacheName. kNoSprite when there is no such file or it cannot be read
// (nothing is cached then).
engine::SpriteId loadPortraitSprite(Game& game, int seria, int index, std::string_view cacheName);
