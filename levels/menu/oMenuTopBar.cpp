#include "levels/menu/oMenuTopBar.hpp"

#include "frame/sprites/loadSprite.hpp"

void oMenuTopBar::onCreate() { sprite_index = loadSprite(game(), "sprites/menu/bar.png", "spMenuBar"); }
