#pragma once
// Where the dress-up arrows stand: 225 above the things bar's top edge.
#include <optional>

class Game;

// None while there is no things bar.
std::optional<float> arrowHeight(Game& game);
