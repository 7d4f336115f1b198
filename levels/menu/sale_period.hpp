#pragma once
// The menu's part of the shop's 3-hour sale period: the first menu visit ever starts the first
// period; every later visit marks the shop button "new" once the saved period has run out. The
// period ends at a full local date-time (the shop's three-hour countdown).
#include "shop/sale/sale_selection.hpp"

class Game;

// The menu controller's step at its creation.
void menuSalePeriod(Game& game);
